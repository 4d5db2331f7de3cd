#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

/// Owns a local reference to a Java object.
template <class T>
class LocalRef
{
public:
    LocalRef(JNIEnv* env, jobject object) : m_env(env), m_object(static_cast<T>(object)) {}
    LocalRef(LocalRef&& other) noexcept : m_env(other.m_env), m_object(std::exchange(other.m_object, nullptr))
    {}
    ~LocalRef()
    {
        if (m_object)
            m_env->DeleteLocalRef(m_object);
    }

    T get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    JNIEnv* m_env;
    T m_object;
};

/// The base of a caller of one Java class, with the conversions that callers need.
///
/// No Java exception outlives these operations: one that is thrown is logged and cleared, and the result is
/// null or empty.
class JavaClassBasic
{
public:
    static constexpr jint JNI_VERSION = JNI_VERSION_1_4;

    JavaClassBasic() = default;
    JavaClassBasic(const JavaClassBasic&) = delete;
    JavaClassBasic& operator=(const JavaClassBasic&) = delete;
    virtual ~JavaClassBasic();

    static void setJavaVM(JavaVM* machine);
    /// The calling thread's environment; null when the thread is unknown to Java.
    static JNIEnv* getEnv();
    /// True when an exception was pending.
    static bool clearException(JNIEnv* env);

    static LocalRef<jbyteArray> makeByteArray(JNIEnv* env, std::string_view bytes);
    static std::string readByteArray(JNIEnv* env, jbyteArray array);
    static LocalRef<jstring> str2jstring(JNIEnv* env, std::string_view bytes, const char* charset = "UTF-8");
    /// Standard UTF-8, which the JNI's own conversion does not give beyond the basic plane.
    static std::string jstring2str(JNIEnv* env, jstring text);
    /// A java.util.HashMap.
    static LocalRef<jobject> cmapToJmap(JNIEnv* env, const std::map<std::string, std::string>& entries);

    virtual const char* jClassName() const = 0;

    /// Keeps the object that the class's static getInstance() gives.
    bool initInstance();
    jobject getJavaInstance() const { return m_instance; }

protected:
    struct StaticMethod
    {
        JNIEnv* env = nullptr;
        LocalRef<jclass> owner{nullptr, nullptr};
        /// Null when the lookup failed.
        jmethodID id = nullptr;
    };

    StaticMethod findStaticMethod(const char* name, const char* signature) const;

private:
    jobject m_instance = nullptr;
};
