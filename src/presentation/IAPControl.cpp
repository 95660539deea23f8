/*
 * Starts the advertising service once its preconditions hold, logging the reason when they do not.
 * Initialise receives the key and two callbacks, which write the outcome to the log.
 */
#include "presentation/IAPControl.h"

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "presentation/AdSettings.h"

void IAPControl::OnCreated() {
    m_Published = MainIAPControl.Publish(*this);
}

void IAPControl::Start() {
    kl::Log& log = Ctx().log();
    kl::AdService* ads = Ctx().ads();
    if (!ads) {
        log.Write("advertising: no advertising service in this run");
        return;
    }
    // Covers both settings that were never assigned and a key that AdSettings::Load rejected.
    if (!m_AdSettings || m_AdSettings->AppKey().empty()) {
        log.Write("advertising: no application key in the settings; the service is not started");
        return;
    }
    // The settings outlive every scene; the callbacks keep their own copy all the same.
    const AdSettings settings = *m_AdSettings;
    log.Write(std::string("advertising: starting with key ") + AdSettings::kRedacted);
    // Both callbacks hold the log by reference, so it must outlive them.
    ads->Initialise(
        settings.AppKey(),
        [&log, settings](const std::string& network) {
            // The text comes from the service and could repeat the key, so the whole message is
            // redacted.
            log.Write(settings.Redact(network + " Initialized Successfully."));
        },
        [&log, settings](const std::string& error) { log.Write(settings.Redact(error)); });
}
