#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::lobby {

// `ShopSkins` is only a viewpoint of the dialogue camera.
KESTREL_ENUM(EDialogType, Rank, ShopSkins = 2);
KESTREL_ENUM(EDialogActionType, Next, Quit);

// One of the player's answers.
struct ChoiceData {
  int TextId = 0;
  EDialogActionType ActionType = EDialogActionType::Next;
  // For `Next`, the index of the next replica.
  int Args = 0;
  KESTREL_JSON(TextId, ActionType, Args);

  // Filled by DialogueData::Initialize.
  std::string Text;
};

// One of the character's lines.
struct ReplicaData {
  int TextId = 0;
  std::vector<int> ChoicesId;
  KESTREL_JSON(TextId, ChoicesId);

  const ChoiceData& GetChoice(int index) const { return Choices.at(index); }

  // Filled by DialogueData::Initialize; the choices are in button order.
  std::string Text;
  std::vector<ChoiceData> Choices;
};

struct DialogueData {
  int Start = 0;
  std::vector<ReplicaData> Replicas;
  std::vector<ChoiceData> Choices;
  // Shown exactly as written.
  std::vector<std::string> Texts;
  KESTREL_JSON(Start, Replicas, Choices, Texts);

  // Looks up each text and choice. Throws for an index outside its array.
  void Initialize();
};

// The scripts. One may have a version for a language beside it: "<path>Russian".
class IDialoguesDataProvider {
 public:
  virtual ~IDialoguesDataProvider() = default;

  // Throws for a type that is loaded already.
  virtual void LoadData(EDialogType dialogType, const std::string& dialogueJsonPath) = 0;
  virtual void LoadData(const OrderedMap<EDialogType, std::string>& dialoguesJsonPath) = 0;
  // In the player's language, if there is such a version. Throws for a type that is not loaded.
  virtual std::shared_ptr<const DialogueData> GetDialogue(EDialogType dialogType) const = 0;
};

class DialoguesDataProvider final : public IDialoguesDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider, services::ITranslator>;
  DialoguesDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider,
                        std::shared_ptr<services::ITranslator> translator)
      : _resourceProvider(std::move(resourceProvider)), _translator(std::move(translator)) {}

  void LoadData(EDialogType dialogType, const std::string& dialogueJsonPath) override;
  void LoadData(const OrderedMap<EDialogType, std::string>& dialoguesJsonPath) override;
  std::shared_ptr<const DialogueData> GetDialogue(EDialogType dialogType) const override;

 private:
  // By language name; the script itself is under "".
  using Versions = OrderedMap<std::string, std::shared_ptr<const DialogueData>>;

  std::shared_ptr<const DialogueData> Load(const std::string& path) const;

  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::shared_ptr<services::ITranslator> _translator;
  OrderedMap<EDialogType, Versions> _dialogues;
};

}  // namespace ringfall::lobby
