// The natives of PurchaseTest.java. The game itself runs through the natives of GameEngine, which this
// library shares with the game's; these stand in for a tap on a buy button and for the publisher's server
// address.

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "platform/jni/JavaClassBasic.h"

using namespace ZQ_Game;

namespace {

int grantCount = 0;

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_platform_jni_PurchaseTest_useServer(JNIEnv* env, jclass, jstring url)
{
    Ht2pHp::setServerAddresses({JavaClassBasic::jstring2str(env, url)});
}

JNIEXPORT jboolean JNICALL Java_com_platform_jni_PurchaseTest_isSignedIn(JNIEnv*, jclass)
{
    return Ht2pHp::getInstance()->isLoggedIn();
}

JNIEXPORT jboolean JNICALL Java_com_platform_jni_PurchaseTest_pay(JNIEnv*, jclass, jint type, jint chargeId)
{
    return Ht2pHp::getInstance()->doPay(static_cast<eGameChargeType>(type), chargeId, [] { ++grantCount; });
}

JNIEXPORT jint JNICALL Java_com_platform_jni_PurchaseTest_grantCount(JNIEnv*, jclass)
{
    return grantCount;
}

} // extern "C"
