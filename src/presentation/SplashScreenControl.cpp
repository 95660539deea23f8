/*
 * Hands the stored scene name to the context's scene manager.
 */
#include "presentation/SplashScreenControl.h"

#include "platform/core/Context.h"
#include "platform/core/SceneManager.h"

void SplashScreenControl::LoadNextScene() {
    Ctx().scenes().LoadScene(m_NextSceneName);
}
