/*
 * Puts labels and messages into the chosen language. ChangeSetLanguage takes the language from the
 * hub, reloads the message fields and then applies it to every Localised label, hidden ones
 * included. A label created later asks for its text itself through _instance. The message fields
 * are reached by reflection, and each field's name is also the key of its translation.
 */
#include "game/core/GameManager_Language.h"

#include "engine/assets/AssetCheck.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace Tolvane {

REGISTER_ASSET_KIND(Translation);
REGISTER_COMPONENT(Localised);
REGISTER_COMPONENT(GameManager_Language);

const std::string& Translation::In(std::string_view language) const {
    // The order must match languages::All, since the position there picks the text here: index 2
    // gives id. An unknown language falls back to English.
    const std::array texts{&ko, &en, &id, &ja, &es, &zh};
    const int index = IndexOf(languages::All, language);
    return index < 0 ? en : *texts[index];
}

void Localised::Apply(std::string_view language, engine::Font font) {
    // Without a key of its own, a label uses its object's name, so renaming the object changes
    // which translation is loaded.
    if (!key) key = world().assets().load<Translation>(object().name());
    engine::Label& label = *get<engine::Label>();
    label.text = key->In(language);
    label.font = font;
    isApplied = true;
}

void Localised::onCreate() {
    // A label that was hidden until now may have been given another text since the language was applied.
    if (!isApplied && GameManager_Language::_instance) GameManager_Language::_instance->Localise(*this);
}

void GameManager_Language::onCreate() {
    _instance = this;
}

void GameManager_Language::onEnable() {
    listen(GameMaster()->EventChangeLanguage, &GameManager_Language::ChangeSetLanguage);
}

std::string GameManager_Language::Text(std::string_view key) const {
    return world().assets().load<Translation>(key)->In(language);
}

// Looks a message up backwards, from its current text to its field's name. If two messages read
// the same, the first field wins.
std::string_view GameManager_Language::MessageName(std::string_view text) const {
    if (text.empty()) return {};
    for (const engine::Field& field : engine::fieldsOf(const_cast<GameManager_Language&>(*this))) {
        // The name is tested before the cast because the font fields are not strings. Any other
        // field added to this class must be a std::string.
        if (!field.name.starts_with("font") && *static_cast<const std::string*>(field.address) == text)
            return field.name;
    }
    return {};
}

engine::Font GameManager_Language::CheckTempFont() const {
    // This order has to follow languages::All as well.
    const std::array fonts{fontKorea, fontEnglish, fontIndonesian, fontJapanese, fontSpanish, fontChinese};
    const int index = IndexOf(languages::All, language);
    return index < 0 ? fontEnglish : fonts[index];
}

void GameManager_Language::Localise(Localised& label) const {
    // Until a language is set, labels keep the text and font they have.
    if (language.empty()) return;
    label.Apply(language, language == languages::Indonesian ? fontEnglish : CheckTempFont());
}

void GameManager_Language::ChangeSetLanguage() {
    // An unknown language is ignored, and the current one stays.
    if (IndexOf(languages::All, GameMaster()->isLanguage) < 0) return;
    language = GameMaster()->isLanguage;
    TranslateMessages();
    for (const auto& label : world().findAll<Localised>(engine::Search::HiddenToo)) Localise(*label);
}

void GameManager_Language::TranslateMessages() {
    engine::FieldReader reader(object());
    for (const engine::Field& field : engine::fieldsOf(*this)) {
        if (field.name.starts_with("font")) continue;
        // Every message field needs a Translation asset of the same name, from which its text is
        // read.
        field.read(engine::Node::scalar(Text(field.name), {}, true), field.address, reader);
    }
}

}  // namespace Tolvane
