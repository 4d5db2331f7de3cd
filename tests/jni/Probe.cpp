// The natives of BridgeTest.java: they use the bridge as the game does, and report what they saw.

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "engine/base/NotificationCenter.h"
#include "platform/jni/cCallJavaGameJniHelper.h"

using namespace ZQ_Game;

namespace {

/// Answers cross back as bytes, so that a fault in the string conversions cannot cancel itself out.
jobject toJava(JNIEnv* env, std::string_view bytes)
{
    // The holder that makeByteArray returns is a temporary and ends with this statement, so Java
    // is given a second local reference that does not hang on it.
    return env->NewLocalRef(JavaClassBasic::makeByteArray(env, bytes).get());
}

// Names a Java class that the tests expect not to find, which sends initInstance() down its
// failing path.
struct Stranger final : JavaClassBasic
{
    const char* jClassName() const override { return "com/platform/jni/Absent"; }
};

} // namespace

extern "C" {

JNIEXPORT jobject JNICALL Java_com_platform_jni_BridgeTest_share(JNIEnv* env, jclass, jint times)
{
    std::string answer;
    // Local references last until a native returns to Java, so a high count would pile up whatever
    // the bridge left behind on each pass. The dragon lies beyond U+FFFF: four bytes in UTF-8, but
    // a surrogate pair in a Java string.
    for (int i = 0; i < times; ++i)
        answer = JniMsg::SendMsg(JNI_MSG_SCREEN_SHARE, Json::object({{"Content", "勇士 é 🐉"}}));
    return toJava(env, answer);
}

JNIEXPORT jint JNICALL Java_com_platform_jni_BridgeTest_askNumber(JNIEnv* env, jclass, jboolean whileThrowing)
{
    // Nothing here clears the exception, so the question is asked while it is pending, and if it
    // is still pending at the return it is thrown in the Java caller.
    if (whileThrowing)
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "pending on purpose");
    return JniMsg::SendMsg_Long(JNI_MSG_AB_VALUE);
}

JNIEXPORT jobject JNICALL Java_com_platform_jni_BridgeTest_runBus(JNIEnv* env, jclass)
{
    std::string heard;
    NotificationCenter::instance().addObserver(make<Ref>(), GAME_MESSAGE_KEY, [&heard](Ref* object) {
        // static_cast checks nothing at run time: whatever is posted under GAME_MESSAGE_KEY during
        // this call has to be a MsgData that carries a JniMsg.
        const auto* message = static_cast<MsgData*>(object);
        const auto* content = static_cast<JniMsg*>(message->getObj());
        heard += fmt::format("[{} {}]", message->getParam(), content->getData()["Code"].stringOr());
    });
    MsgHelper::getInstance()->logic();
    drainAutoreleasePool();
    return toJava(env, heard);
}

JNIEXPORT jobject JNICALL Java_com_platform_jni_BridgeTest_makeMap(JNIEnv* env, jclass)
{
    return env->NewLocalRef(JavaClassBasic::cmapToJmap(env, {{"hero", "勇士 🐉"}, {"", "x"}}).get());
}

JNIEXPORT jboolean JNICALL Java_com_platform_jni_BridgeTest_bindInstance(JNIEnv*, jclass,
                                                                         jboolean ofAbsentClass)
{
    return ofAbsentClass ? Stranger().initInstance() : cCallJavaGameJniHelper::getInstance()->initInstance();
}

} // extern "C"
