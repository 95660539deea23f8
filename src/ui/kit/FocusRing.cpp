#include "ui/kit/FocusRing.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace Brivo::Kickline::UI {
namespace {

// Canvas units outside the control's rect: the edge's width, the band inside it, the edge again.
constexpr float kEdge = 3.0f;
constexpr float kBand = 8.0f;
constexpr float kOutside = kEdge + kBand + kEdge;

/// A rect that fills its parent, grown by `grow` on every side.
kl::RectTransform& Fill(kl::Object& o, float grow) {
    auto& rt = o.AddComponent<kl::RectTransform>();
    rt.Stretch();
    rt.sizeDelta = {2.0f * grow, 2.0f * grow};
    return rt;
}

/// Four bars of `width` along the inside of the parent's edges.
void Bars(kl::Scene& scene, kl::Object& parent, float width, kl::Color color) {
    struct Side {
        const char* name;
        kl::Vec2 anchorMin, anchorMax, pivot, size;
    };
    const Side sides[] = {
        {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, width}},
        {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, width}},
        {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {width, 0}},
        {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {width, 0}},
    };
    for (const Side& side : sides) {
        kl::Object& bar = scene.CreateObject(side.name, &parent);
        auto& rt = bar.AddComponent<kl::RectTransform>();
        rt.anchorMin = side.anchorMin;
        rt.anchorMax = side.anchorMax;
        rt.pivot = side.pivot;
        rt.sizeDelta = side.size;
        bar.AddComponent<kl::Image>("", color).raycastTarget = false;
    }
}

}  // namespace

FocusRing& FocusRing::Build(kl::Scene& scene, kl::Object& home, kl::Color band, kl::Color edge) {
    kl::Object& ring = scene.CreateObject("FocusRing", &home);
    Fill(ring, kOutside);
    Bars(scene, ring, kOutside, edge);
    kl::Object& inner = scene.CreateObject("Band", &ring);
    Fill(inner, -kEdge);
    Bars(scene, inner, kBand, band);
    auto& self = ring.AddComponent<FocusRing>();
    self.m_Home = &home;
    ring.SetActive(false);
    return self;
}

void FocusRing::Follow(kl::Object& control) {
    kl::Object& ring = GetObject();
    // Its last child (the layouts add none later): drawn over the control's pictures and texts.
    ring.SetParent(&control, false);
    ring.SetActive(true);
}

void FocusRing::Hide() {
    kl::Object& ring = GetObject();
    if (!ring.ActiveSelf() && ring.Parent() == m_Home) return;
    ring.SetActive(false);
    if (m_Home && ring.Parent() != m_Home) ring.SetParent(m_Home, false);
}

kl::Object* FocusRing::Around() const {
    const kl::Object& ring = GetObject();
    return ring.ActiveInHierarchy() ? ring.Parent() : nullptr;
}

}  // namespace Brivo::Kickline::UI
