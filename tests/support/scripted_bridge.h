#pragma once

#include <functional>

#include "engine/platform/java_bridge.h"

/// A Java runtime that answers as a test has told it to, and notes what it is asked. Members are named after their
/// class or object: "android.os.StatFs.getBlockSize", "activity.getPackageManager". One without an answer throws.
class ScriptedBridge final : public JavaBridge {
public:
    using Script = std::function<JavaValue(const JavaArguments&)>;

    /// Gives a method its result, or a field its value.
    void Answer(const std::string& member, JavaValue result = {});
    void Run(const std::string& member, Script script);
    /// An object to answer with, whose members are scripted under `name`.
    JavaObject Object(const std::string& name);

    /// In order, as in `android.os.StatFs.new("/data")`, `activity.getExternalFilesDirs(null)`, `class(a.b.C)`,
    /// `attach()` and `detach()`.
    std::vector<std::string> Calls() const;

    JavaObject Class(const std::string& name) override;
    JavaObject New(const std::string& className, const JavaArguments& arguments) override;
    JavaObject CurrentActivity() override { return Object("activity"); }
    void AttachThread() override { Note("attach()"); }
    void DetachThread() override { Note("detach()"); }

private:
    struct Peer;

    static std::string Describe(const JavaArguments& arguments);
    JavaValue Ask(const std::string& member, const JavaArguments& arguments);
    void Note(std::string call);

    mutable std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::vector<std::string> calls;
};
