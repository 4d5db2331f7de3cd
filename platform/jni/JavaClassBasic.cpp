/*
 * Wraps JNI calls so that callers handle C++ strings, maps and owned references. setJavaVM()
 * stores the process-wide VM pointer first; until then getEnv() gives null and lookups fail.
 * Objects that Java returns pass through checked(), which drops a result that came with an
 * exception. A derived class names its Java class in jClassName(), and findStaticMethod() and
 * initInstance() build their lookups on that.
 */
#include "platform/jni/JavaClassBasic.h"

#include "Classes/Core/Prelude.h"

namespace {

JavaVM* javaVM = nullptr;

/// Takes over what a Java call returned.
template <class T>
LocalRef<T> checked(JNIEnv* env, jobject result)
{
    // The exception is cleared before the result is wrapped, so callers need only test the
    // reference for null.
    return {env, JavaClassBasic::clearException(env) ? nullptr : result};
}

LocalRef<jclass> findClass(JNIEnv* env, const char* name)
{
    return checked<jclass>(env, env->FindClass(name));
}

} // namespace

JavaClassBasic::~JavaClassBasic()
{
    // Only initInstance() makes a global reference, so an object without one never asks for the VM
    // here.
    if (JNIEnv* env = m_instance ? getEnv() : nullptr)
        env->DeleteGlobalRef(m_instance);
}

void JavaClassBasic::setJavaVM(JavaVM* machine)
{
    javaVM = machine;
}

// GetEnv() fails for a thread that is not attached to the VM, so such a thread gets null and is
// not attached implicitly.
JNIEnv* JavaClassBasic::getEnv()
{
    void* env = nullptr;
    if (!javaVM || javaVM->GetEnv(&env, JNI_VERSION) != JNI_OK) {
        engine::log::debug(ZQ_Game::LOG_TAG, "Failed to get the environment using GetEnv()");
        return nullptr;
    }
    if (javaVM->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        engine::log::debug(ZQ_Game::LOG_TAG, "Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JavaClassBasic::clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

LocalRef<jbyteArray> JavaClassBasic::makeByteArray(JNIEnv* env, std::string_view bytes)
{
    const auto size = static_cast<jsize>(bytes.size());
    LocalRef<jbyteArray> array = checked<jbyteArray>(env, env->NewByteArray(size));
    if (array)
        env->SetByteArrayRegion(array.get(), 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::string JavaClassBasic::readByteArray(JNIEnv* env, jbyteArray array)
{
    if (!array)
        return {};
    std::string bytes(env->GetArrayLength(array), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// Uses the Java constructor String(byte[], String), because NewStringUTF() expects modified UTF-8
// that ends at the first zero, while these bytes may hold zeros or another charset. An unknown
// charset makes the constructor throw, which gives null.
LocalRef<jstring> JavaClassBasic::str2jstring(JNIEnv* env, std::string_view bytes, const char* charset)
{
    const auto type = findClass(env, "java/lang/String");
    const auto array = makeByteArray(env, bytes);
    const auto charsetName = checked<jstring>(env, env->NewStringUTF(charset));
    if (!type || !array || !charsetName)
        return {env, nullptr};
    jmethodID constructor = env->GetMethodID(type.get(), "<init>", "([BLjava/lang/String;)V");
    return checked<jstring>(env, env->NewObject(type.get(), constructor, array.get(), charsetName.get()));
}

std::string JavaClassBasic::jstring2str(JNIEnv* env, jstring text)
{
    const auto type = findClass(env, "java/lang/String");
    const auto charsetName = checked<jstring>(env, env->NewStringUTF("UTF-8"));
    if (!text || !type || !charsetName)
        return {};
    jmethodID getBytes = env->GetMethodID(type.get(), "getBytes", "(Ljava/lang/String;)[B");
    return readByteArray(
        env, checked<jbyteArray>(env, env->CallObjectMethod(text, getBytes, charsetName.get())).get());
}

LocalRef<jobject> JavaClassBasic::cmapToJmap(JNIEnv* env, const std::map<std::string, std::string>& entries)
{
    const auto type = findClass(env, "java/util/HashMap");
    if (!type)
        return {env, nullptr};
    jmethodID put =
        env->GetMethodID(type.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    auto map =
        checked<jobject>(env, env->NewObject(type.get(), env->GetMethodID(type.get(), "<init>", "()V")));
    if (!map)
        return map;
    for (const auto& [key, value] : entries) {
        const auto javaKey = str2jstring(env, key);
        const auto javaValue = str2jstring(env, value);
        // put() returns the key's former value as a local reference. Wrapping it releases it, as
        // the key and value are released each round, so a large map does not fill the local
        // reference table.
        checked<jobject>(env, env->CallObjectMethod(map.get(), put, javaKey.get(), javaValue.get()));
    }
    return map;
}

bool JavaClassBasic::initInstance()
{
    if (m_instance)
        return true;
    // For com/platform/jni/GameJniHelper the signature becomes ()Lcom/platform/jni/GameJniHelper;
    // so getInstance() must be declared to return exactly that class.
    const StaticMethod method = findStaticMethod("getInstance", fmt::format("()L{};", jClassName()).c_str());
    if (!method.id)
        return false;
    const auto instance =
        checked<jobject>(method.env, method.env->CallStaticObjectMethod(method.owner.get(), method.id));
    // The local reference ends with this scope, hence the global one.
    m_instance = instance ? method.env->NewGlobalRef(instance.get()) : nullptr;
    return m_instance != nullptr;
}

JavaClassBasic::StaticMethod JavaClassBasic::findStaticMethod(const char* name, const char* signature) const
{
    JNIEnv* env = getEnv();
    // Java must not be called while an exception is pending.
    if (!env || clearException(env))
        return {};
    LocalRef<jclass> owner = findClass(env, jClassName());
    jmethodID id = owner ? env->GetStaticMethodID(owner.get(), name, signature) : nullptr;
    // A missing method leaves a Java error pending; clearing it makes the null id the only sign of
    // failure.
    clearException(env);
    return {env, std::move(owner), id};
}
