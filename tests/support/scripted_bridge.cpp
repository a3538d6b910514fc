/*
 * Stands in for a Java runtime with objects that are nothing but names. A call on one is noted as
 * text, then looked up under "name.member" in a single map, and the script found there makes the
 * result. Tests fill that map beforehand and read the notes afterwards. The map and the notes
 * share one mutex, so calls may come from several threads.
 */
#include "support/scripted_bridge.h"

#include <fmt/format.h>

// Holds a plain reference to the bridge, so the bridge must outlive every object it has handed
// out.
struct ScriptedBridge::Peer final : JavaPeer {
    ScriptedBridge& bridge;
    std::string name;

    Peer(ScriptedBridge& bridge, std::string name) : bridge(bridge), name(std::move(name)) {}

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override {
        bridge.Note(fmt::format("{}.{}({})", name, method, Describe(arguments)));
        return bridge.Ask(name + "." + method, arguments);
    }
    // Reads of a field are not noted, and a field shares its key with a method of the same name.
    JavaValue Field(const std::string& field) override { return bridge.Ask(name + "." + field, {}); }
};

void ScriptedBridge::Answer(const std::string& member, JavaValue result) {
    // The result is captured by value, so repeated calls get the same answer.
    Run(member, [result](const JavaArguments&) { return result; });
}

void ScriptedBridge::Run(const std::string& member, Script script) {
    const std::lock_guard lock(mutex);
    scripts[member] = std::move(script);
}

JavaObject ScriptedBridge::Object(const std::string& name) {
    return std::make_shared<Peer>(*this, name);
}

std::vector<std::string> ScriptedBridge::Calls() const {
    const std::lock_guard lock(mutex);
    return calls;
}

JavaObject ScriptedBridge::Class(const std::string& name) {
    Note(fmt::format("class({})", name));
    return Object(name);
}

JavaObject ScriptedBridge::New(const std::string& className, const JavaArguments& arguments) {
    Note(fmt::format("{}.new({})", className, Describe(arguments)));
    return Object(className);
}

std::string ScriptedBridge::Describe(const JavaArguments& arguments) {
    struct Describer {
        std::string operator()(std::monostate) { return "null"; }
        std::string operator()(bool value) { return fmt::to_string(value); }
        std::string operator()(int32_t value) { return fmt::to_string(value); }
        std::string operator()(int64_t value) { return fmt::to_string(value); }
        std::string operator()(const std::string& text) { return '"' + text + '"'; }
        // The cast takes for granted that the object was made by a `ScriptedBridge`; a peer of
        // another kind must not be passed.
        std::string operator()(const JavaObject& object) { return object ? static_cast<Peer&>(*object).name : "null"; }
        // The strings become a list of `JavaValue`, so that each is quoted in turn: a and b give
        // ["a", "b"].
        std::string operator()(const std::vector<std::string>& items) { return List({items.begin(), items.end()}); }
        std::string operator()(const std::vector<JavaObject>& items) { return List({items.begin(), items.end()}); }
        std::string List(const JavaArguments& items) { return '[' + Describe(items) + ']'; }
    };
    std::vector<std::string> texts;
    for (const JavaValue& argument : arguments) texts.push_back(std::visit(Describer(), argument));
    return fmt::to_string(fmt::join(texts, ", "));
}

JavaValue ScriptedBridge::Ask(const std::string& member, const JavaArguments& arguments) {
    std::unique_lock lock(mutex);
    // A copy, since `Run` may replace the script while it is running. An unknown member gets an
    // empty script here, which the check below turns into an error.
    const Script script = scripts[member];
    // A script may use the bridge itself, and the mutex is not recursive, so it has to be released
    // before the script runs.
    lock.unlock();
    if (!script) throw JavaError("no such member: " + member);
    return script(arguments);
}

void ScriptedBridge::Note(std::string call) {
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}
