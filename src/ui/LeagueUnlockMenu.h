#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

class AdSettings;
namespace kl {
class Object;
}
namespace Brivo::Kickline::Catalog {
class DataStorage;
}

namespace Brivo::Kickline::UI {

class UIControl;

/// What sets one league unlock screen apart from the others.
struct LeagueTerms {
    std::int32_t Catalog::DataStorage::*coinFlag = nullptr;
    std::int32_t Catalog::DataStorage::*videoFlag = nullptr;
    /// Its own field in the registry.
    kl::Object* UIControl::*screen = nullptr;
    /// Its advertising zone's name in the settings.
    const char* zone = nullptr;
    /// Too few coins: stays shown beneath the no-coin screen instead of closing.
    bool staysUnderNoCoin = false;
    /// Writes the balance to the log on every press of the coin button.
    bool logsBalance = false;
};

/// The family of league unlock screens: 5000 coins, or two rewarded videos (one per video
/// button), unlock the league; the unlock is saved and the screen closes. The press flags are
/// not saved and stay for the life of the scene, so after an unlock by video the screen shows no
/// video buttons again until the scene is loaded anew.
class LeagueUnlockMenu : public kl::Component {
public:
    static constexpr std::int32_t kPrice = 5000;

    bool WatchVideoBtn1 = false;
    bool WatchVideoBtn2 = false;
    std::string Video_ZONE_ID;
    kl::Object* m_BtnVideo1 = nullptr;
    kl::Object* m_BtnVideo2 = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const AdSettings* m_AdSettings = nullptr;

    void BtnBack();
    void BtnBuyCoin();
    void WatchVideo1();
    void WatchVideo2();
    /// The rewarded-video steps, with the class's own `_responseId`.
    virtual void RequestAd() = 0;
    virtual void ShowAd() = 0;
    /// A video watched: its pressed buttons go; both pressed unlock the league.
    void SeenVideo();

    const LeagueTerms& Terms() const { return m_Terms; }
    void OnCreated() override;

protected:
    explicit LeagueUnlockMenu(LeagueTerms terms) : m_Terms(terms) {}

    /// The layouts' face of a member T of the family.
    template <class T>
    static ScreenType TypeOf(const char* name) {
        return ScreenTypeOf<T>(name)
            .Handler("BtnBack", &T::BtnBack)
            .Handler("BtnBuyCoin", &T::BtnBuyCoin)
            .Handler("WatchVideo1", &T::WatchVideo1)
            .Handler("WatchVideo2", &T::WatchVideo2)
            .template Field<kl::Object>("m_BtnVideo1", &T::m_BtnVideo1)
            .template Field<kl::Object>("m_BtnVideo2", &T::m_BtnVideo2)
            .Build();
    }

private:
    void Watch(bool& pressed);
    void Close();
    LeagueTerms m_Terms;
};

}  // namespace Brivo::Kickline::UI
