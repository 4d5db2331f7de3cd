// The natives of PaymentTest.java: a payment is handed to Java as the game hands it.

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"

#include <jni.h>

using namespace ZQ_Game;

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_platform_jni_PaymentTest_tell(JNIEnv* env, jclass, jboolean whileThrowing)
{
    if (whileThrowing)
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "pending on purpose");
    const bool reached = JniMsg::Tell(JNI_MSG_PAY, Json::object({{"ChargeId", 5003}}));
    if (whileThrowing)
        env->ExceptionClear();
    return static_cast<jboolean>(reached);
}

} // extern "C"
