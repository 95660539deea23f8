/*
 * Requests a background scene load and draws the wait in the immediate-mode pass. Start holds the
 * new scene back, Update copies the load's progress into Loading and lifts the hold once the time
 * is up, and Draw turns Loading into the width of the bar.
 */
#include "presentation/LoadingScreen.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"

void LoadingScreen::Start() {
    ImageNum = Ctx().random().Range(0, 4);
    AsOp = Ctx().scenes().LoadSceneAsync(kScene);
    if (AsOp) AsOp->allowSceneActivation = false;
    StartTime = Ctx().time().time;
}

void LoadingScreen::Update() {
    // Without a load there is nothing to poll or release, and Loading keeps its value.
    if (!AsOp) return;
    // The progress goes to the log as it changes, not once a frame for five seconds.
    if (AsOp->Progress() != Loading)
        Ctx().log().Write("loading " + std::to_string(AsOp->Progress()));
    Loading = AsOp->Progress();
    if (Ctx().time().time > StartTime + kHoldSeconds) AsOp->allowSceneActivation = true;
}

void LoadingScreen::OnGui() {
    if (kl::Renderer* r = Ctx().renderer()) Draw(r->GetGui());
}

void LoadingScreen::Draw(kl::Gui& gui) const {
    const kl::Vec2 s = gui.ScreenSize();
    const float w = s.x;
    const float h = s.y;
    gui.DrawTexture({0.0f, 0.0f, w, h}, Back);
    // The number is picked without looking at Images, so an index past the list leaves just the
    // backdrop.
    if (ImageNum >= 0 && static_cast<std::size_t>(ImageNum) < Images.size())
        gui.DrawTexture({0.0f, 0.0f, 0.55f * w, h}, Images[static_cast<std::size_t>(ImageNum)]);
    if (!ControlHint.empty())
        gui.DrawTexture({0.55f * w, 0.05f * h, 0.4f * w, 0.9f * h}, ControlHint);
    gui.DrawTexture({0.3f * w, 0.91f * h, 0.4f * w, 0.02f * h}, Square, {0.0f, 0.0f, 0.0f, 1.0f});
    // Shares the track's left edge: at Loading 0.5 and width 1000 the fill covers 200 of the
    // track's 400 units.
    gui.DrawTexture({0.3f * w, 0.91f * h, Loading * 0.4f * w, 0.02f * h}, Square);
}
