/*
 * Loads dialogue scripts from JSON, resolves their indices into texts and choices, and keeps them
 * by dialogue type and language. Each script is resolved once, right after loading, and then
 * shared as const, so readers never see a half-filled one.
 */
#include "lobby/dialogues/dialogue_data.h"

#include "core/providers/json_table.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {
namespace {

template <class Item>
const Item& At(const std::vector<Item>& items, int index, std::string_view arrayName) {
  // The signed size keeps a negative index from turning into a huge unsigned one.
  if (index < 0 || index >= std::ssize(items)) {
    throw Error("Error. The dialogue has no {}[{}].", arrayName, index);
  }
  return items[index];
}

}  // namespace

void DialogueData::Initialize() {
  // Choices get their text first, because replicas copy them below. A replica with ChoicesId {2,
  // 0} receives Choices[2], then Choices[0], each with its text.
  for (ChoiceData& choice : Choices) {
    choice.Text = At(Texts, choice.TextId, "Texts");
  }
  for (ReplicaData& replica : Replicas) {
    replica.Text = At(Texts, replica.TextId, "Texts");
    for (const int id : replica.ChoicesId) {
      replica.Choices.push_back(At(Choices, id, "Choices"));
    }
  }
}

void DialoguesDataProvider::LoadData(EDialogType dialogType, const std::string& dialogueJsonPath) {
  Versions versions{{"", Load(dialogueJsonPath)}};
  for (const ESystemLanguage language : EnumValues<ESystemLanguage>()) {
    const std::string path = dialogueJsonPath + EnumName(language);
    // Language versions are optional, so each is probed before it is parsed.
    if (_resourceProvider->LoadAsset<TextAsset>(path)) {
      versions[EnumName(language)] = Load(path);
    }
  }
  // Tested before the assignment, so the script loaded earlier stays as it was.
  if (_dialogues.Contains(dialogType)) {
    throw Error("Error. Dialogue {} is loaded already.", dialogType);
  }
  _dialogues[dialogType] = std::move(versions);
}

void DialoguesDataProvider::LoadData(
    const OrderedMap<EDialogType, std::string>& dialoguesJsonPath) {
  for (const auto& [type, path] : dialoguesJsonPath) {
    LoadData(type, path);
  }
}

std::shared_ptr<const DialogueData> DialoguesDataProvider::GetDialogue(
    EDialogType dialogType) const {
  const Versions& versions = _dialogues.At(dialogType);
  const auto* version = versions.Find(EnumName(_translator->CurrentLanguage()));
  // The empty key holds the script loaded from the plain path, which serves languages without a
  // version.
  return version ? *version : versions.At("");
}

std::shared_ptr<const DialogueData> DialoguesDataProvider::Load(const std::string& path) const {
  auto script =
      std::make_shared<DialogueData>(core::LoadTable<DialogueData>(*_resourceProvider, path));
  script->Initialize();
  return script;
}

}  // namespace ringfall::lobby
