#pragma once

#include "platform/core/Component.h"
#include "platform/core/Current.h"

class AdSettings;

/// Starts the advertising service with the application key when it starts, and writes the
/// outcome to the log: the network's name followed by " Initialized Successfully.", or the
/// error's text. Nothing waits for it. The key never reaches the log in the clear.
class IAPControl : public kl::Component {
public:
    /// The most recently created one.
    static inline kl::Current<IAPControl> MainIAPControl;

    const AdSettings* m_AdSettings = nullptr;

    void OnCreated() override;
    void Start() override;

private:
    kl::Current<IAPControl>::Token m_Published;
};
