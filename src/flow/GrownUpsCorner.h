// The grown-ups' corner of the main menu, opened from the menu's shield button through the
// parental gate: the music and the sounds on or off (kept in the preferences, so they stay as
// set at the next start), whether consent to ads is on record and a button to withdraw it,
// the privacy policy, and "Rate us" when the rating prompt has fallen due (it shows nowhere
// else: it speaks to a grown-up, and here one is holding the device), and a button that clears
// the child's gallery of kept pizzas.
#pragma once

#include "platform/Text.h"
#include "platform/engine.h"

class GrownUpsCorner : public pw::Component {
    PW_COMPONENT(GrownUpsCorner)
public:
    pw::Ref<pw::Text> musicLabel;
    pw::Ref<pw::Text> soundsLabel;
    pw::Ref<pw::Text> consentLabel;
    // Shown only while consent is on record.
    pw::Ref<pw::GameObject> withdrawButton;
    // Shown only while the rating prompt is due.
    pw::Ref<pw::GameObject> rateButton;
    // The menu's privacy policy panel, opened over the corner.
    pw::Ref<pw::GameObject> policyPanel;
    // Clears the child's kept pizzas; shown only while there are some, its label says how many.
    pw::Ref<pw::GameObject> pizzasButton;
    pw::Ref<pw::Text> pizzasLabel;
    // The menu's gallery, told when its pizzas are gone.
    pw::Ref<pw::GameObject> gallery;

    static constexpr const char* kGateReason = "For the settings, please answer:";
    static constexpr const char* kConsentGiven =
        "You agreed to the privacy policy: the game shows ads, never personalised.";
    static constexpr const char* kConsentNotGiven =
        "No consent on record: the game asks for nothing from an ad network.";

    // Bound to the menu's shield button: the gate first, then the corner.
    void Open();
    void Close();
    void ToggleMusic();
    void ToggleSounds();
    void WithdrawConsent();
    void RateUs();
    void ClearPizzas();
    // Opens the policy panel without a click of its own: the corner's buttons sound as the
    // finger lands, so the menu's OnClickPP (which clicks) would be heard a second time.
    void OpenPolicy();

private:
    void show();
    // Every label and button as the settings are now.
    void refresh();
};
