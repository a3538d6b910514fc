#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// A Java exception, or a failure of the bridge.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaPeer;
/// A Java object, or a class, whose methods and fields are its static ones. The last copy releases it.
using JavaObject = std::shared_ptr<JavaPeer>;

/// An argument or a result. The default is Java's null, which a method without a result gives too.
struct JavaValue : std::variant<std::monostate, bool, int32_t, int64_t, std::string, JavaObject,
                                std::vector<std::string>, std::vector<JavaObject>> {
    using variant::variant;

    /// Throws `JavaError` for another type, and for null unless `T` is a string, which is then empty.
    template <class T>
    T As() const {
        const auto* object = std::get_if<JavaObject>(this);
        if (const T* content = std::get_if<T>(this); content && (!object || *object)) return *content;
        if (std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(*this)) return T();
        throw JavaError("a Java call gave null or a result of an unexpected type");
    }
};

using JavaArguments = std::vector<JavaValue>;

/// The Java side of a `JavaObject`. Every failure is a `JavaError`.
class JavaPeer {
public:
    virtual ~JavaPeer() = default;

    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue Field(const std::string& name) = 0;
};

/// The way to a phone's Java classes. A worker may use it while it holds a `JavaThread`.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaObject Class(const std::string& name) = 0;
    virtual JavaObject New(const std::string& className, const JavaArguments& arguments = {}) = 0;
    virtual JavaObject CurrentActivity() = 0;

    virtual void AttachThread() = 0;
    virtual void DetachThread() = 0;

    /// A class that is looked up once and kept. Workers cannot look a plug-in's classes up, but find them here.
    JavaObject KeptClass(const std::string& name) {
        const std::lock_guard lock(keptMutex);
        JavaObject& handle = kept[name];
        if (!handle) handle = Class(name);
        return handle;
    }

private:
    std::mutex keptMutex;
    std::map<std::string, JavaObject> kept;
};

/// Attaches a worker to the Java runtime for a scope. With no bridge it does nothing.
class JavaThread {
public:
    explicit JavaThread(JavaBridge* bridge) : bridge(bridge) {
        if (bridge) bridge->AttachThread();
    }
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;
    ~JavaThread() {
        if (bridge) bridge->DetachThread();
    }

private:
    JavaBridge* bridge;
};
