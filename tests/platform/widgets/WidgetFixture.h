#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace kl::test {

/// A renderer that draws nothing: it only knows a screen size and some sprite sizes, which is
/// all layout and hit tests ask of it.
class FakeRenderer : public Renderer {
public:
    Vec2 screen{1600.0f, 900.0f};
    std::map<std::string, SpriteFrame, std::less<>> sprites;

    void DrawFrame(Scene&) override {}
    Vec2 ScreenSize() const override { return screen; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
    std::optional<SpriteFrame> FindSprite(std::string_view name) override {
        const auto it = sprites.find(name);
        if (it == sprites.end()) return std::nullopt;
        return it->second;
    }
};

/// An engine with a FakeRenderer and helpers to build canvases.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        Services s = Services::ForTests();
        auto r = std::make_unique<FakeRenderer>();
        renderer = r.get();
        s.renderer = std::move(r);
        engine = std::make_unique<Engine>(std::move(s));
    }

    Scene& Load(std::function<void(Scene&)> build) {
        engine->Scenes().Register("T", std::move(build));
        return engine->Scenes().LoadNow("T");
    }
    static Object& Root(Scene& s, const std::string& name, int sortOrder = 0) {
        auto& o = s.CreateObject(name);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    /// A widget at `r` (units of its parent, from the parent's bottom-left).
    static Object& Widget(Scene& s, Object& parent, const std::string& name, Rect r) {
        auto& o = s.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        return o;
    }

    FakeRenderer* renderer = nullptr;
    std::unique_ptr<Engine> engine;
};

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

}  // namespace kl::test
