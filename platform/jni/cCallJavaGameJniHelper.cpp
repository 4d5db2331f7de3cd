/*
 * Carries messages across JNI both ways: the game's bytes go to static Java methods as a byte
 * array, and Java's arrive through javaToNative(). JNI_OnLoad() connects the two sides when the VM
 * loads the library. Each send looks its method up afresh.
 */
#include "platform/jni/cCallJavaGameJniHelper.h"

std::string cCallJavaGameJniHelper::jSendMsgToJava(std::string_view bytes) const
{
    const StaticMethod method = findStaticMethod("jni_SendMsgToJava", "([B)Ljava/lang/String;");
    if (!method.id)
        return {};
    JNIEnv* env = method.env;
    const LocalRef<jbyteArray> array = makeByteArray(env, bytes);
    if (!array)
        return {};
    const LocalRef<jstring> answer(env,
                                   env->CallStaticObjectMethod(method.owner.get(), method.id, array.get()));
    return clearException(env) ? std::string() : jstring2str(env, answer.get());
}

std::int32_t cCallJavaGameJniHelper::jSendMsgToJava_Long(std::string_view bytes) const
{
    // An unreachable method and a throwing one both end as NO_ANSWER here; callLongMethod() keeps
    // them apart for tell().
    return callLongMethod(bytes).value_or(NO_ANSWER);
}

std::optional<std::int32_t> cCallJavaGameJniHelper::callLongMethod(std::string_view bytes) const
{
    const StaticMethod method = findStaticMethod("jni_SendMsgToJava_Long", "([B)J");
    if (!method.id || bytes.empty())
        return std::nullopt;
    JNIEnv* env = method.env;
    const LocalRef<jbyteArray> array = makeByteArray(env, bytes);
    if (!array)
        return std::nullopt;
    // The cast below keeps the low 32 bits: 4294967298 becomes 2, and 4294967295 becomes -1, which
    // reads as NO_ANSWER.
    const jlong answer = env->CallStaticLongMethod(method.owner.get(), method.id, array.get());
    // Java has the message even when it throws.
    return clearException(env) ? NO_ANSWER : static_cast<std::int32_t>(answer);
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    // The VM is set first, since sending through the channel needs it to get an environment.
    JavaClassBasic::setJavaVM(machine);
    platform::host::setChannel(cCallJavaGameJniHelper::getInstance());
    return JavaClassBasic::JNI_VERSION;
}

/// Java must call this on the thread that runs the frames.
JNIEXPORT void JNICALL Java_com_platform_jni_GameJniHelper_javaToNative(JNIEnv* env, jclass,
                                                                        jbyteArray message)
{
    // The copied bytes live only until this call returns, so a receiver that keeps the message
    // must copy it.
    cCallJavaGameJniHelper::getInstance()->jHandleFromJavaMsg(JavaClassBasic::readByteArray(env, message));
}

/// Hosts declare it, but payments are answered with a message.
JNIEXPORT void JNICALL Java_com_platform_jni_GameJniHelper_NativePayCB(JNIEnv*, jclass, jint /*result*/) {}

} // extern "C"
