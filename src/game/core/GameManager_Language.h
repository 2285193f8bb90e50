#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "game/core/GameComponent.h"

namespace Tolvane {

/// One text in the six languages, from assets/text/.
///
///     TextNew: {en: New, ko: 새 게임, id: Baru, ja: はじめから, es: Nueva partida, zh: 新游戏}
struct Translation {
    static constexpr std::string_view kFolder = "text";

    std::string ko, en, id, ja, es, zh;
    FIELDS(ko, en, id, ja, es, zh)

    /// `language` is one of languages::All.
    const std::string& In(std::string_view language) const;
};

/// Keeps the Label beside it in the current language.
///
///     TextNew: {components: {Label: {}, Localised: {}}}
///     Text_ResourceName: {components: {Label: {}, Localised: {key: TextResourceNameMetal}}}
class Localised : public engine::Component {
public:
    engine::Asset<Translation> key;  ///< unless given, the text that bears the object's name
    FIELDS(key)

    void Apply(std::string_view language, engine::Font font);

private:
    void onCreate() override;

    bool isApplied = false;
};

/// Rewrites the scene's Localised labels when the language changes, and holds the messages that other
/// components show. Read those at the moment of showing; they are empty until the scene's start event.
class GameManager_Language : public GameComponent {
public:
    static inline engine::Ref<GameManager_Language> _instance;

    engine::Font fontKorea{}, fontEnglish{}, fontIndonesian{}, fontJapanese{}, fontSpanish{}, fontChinese{};

    std::string restTutorialInfo;
    std::string pickUpResourceTutorialInfo;
    std::string makeItemTutorialInfo;
    std::string openStorageDoorTutorialInfo;
    std::string killTheDusterTutorialInfo;
    std::string UseTheElevatorTutorialInfo;
    std::string noMoreAds;
    std::string TextFunctionHealth;
    std::string TextFunctionMind;
    std::string TextFunctionFuse;
    std::string TextFunctionFlashLight;
    std::string TextFunctionInvenFew;
    std::string TextFunctionInvenFull;
    std::string TextFunctionMindFull;
    std::string TextFunctionNotRest;
    std::string TextFunctionLevelUp;
    std::string TextFunctionNotElevator;
    std::string TextFunctionNotStairs;
    std::string TextFunctionFullFog;
    std::string textWarningHealth;
    std::string textWarningMind;
    std::string textNotHpPower;
    std::string textNotMpPower;
    std::string textFarmingNoise;
    std::string textStartBattle;
    std::string textLevelIsLow;

    /// Each field here but the fonts takes the text of its own name.
    FIELDS(fontKorea, fontEnglish, fontIndonesian, fontJapanese, fontSpanish, fontChinese, restTutorialInfo,
           pickUpResourceTutorialInfo, makeItemTutorialInfo, openStorageDoorTutorialInfo,
           killTheDusterTutorialInfo, UseTheElevatorTutorialInfo, noMoreAds, TextFunctionHealth,
           TextFunctionMind, TextFunctionFuse, TextFunctionFlashLight, TextFunctionInvenFew,
           TextFunctionInvenFull, TextFunctionMindFull, TextFunctionNotRest, TextFunctionLevelUp,
           TextFunctionNotElevator, TextFunctionNotStairs, TextFunctionFullFog, textWarningHealth,
           textWarningMind, textNotHpPower, textNotMpPower, textFarmingNoise, textStartBattle, textLevelIsLow)

    /// Any text of assets/text/ in the current language.
    std::string Text(std::string_view key) const;
    /// The name of the message that reads `text` in the current language; empty for any other text.
    std::string_view MessageName(std::string_view text) const;
    /// The font for a label that another component fills.
    engine::Font CheckTempFont() const;
    /// Does nothing until a language has been applied.
    void Localise(Localised& label) const;

private:
    void onCreate() override;
    void onEnable() override;

    void ChangeSetLanguage();
    void TranslateMessages();

    std::string language;  ///< the one applied last
};

}  // namespace Tolvane
