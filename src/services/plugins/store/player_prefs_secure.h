#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ringfall::services {

class IHashSigner;

// Everything that the game keeps between runs. Texts are signed together with their key, so one
// that was edited or copied from another key reads as absent, as does a number where a text
// belongs; either is set aside, so that the next write of the key does not destroy it. Numbers are
// not signed.
class IPlayerPrefsSecure {
 public:
  virtual ~IPlayerPrefsSecure() = default;

  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Moves the value stored under `key`, as it is, to a key of its own that no earlier one has
  // taken, and warns once, naming both and saying `why`. For a text that is refused or cannot be
  // read: the key then reads as absent, and what it held stays in the store.
  virtual void SetAside(std::string_view key, std::string_view why) = 0;
  // Copies the value stored under `key` to such a key of its own, unless an earlier copy holds the
  // same, and warns when it does. For a text that is not read as it was stored, before a write
  // takes its place. False when no copy could be kept.
  virtual bool KeepCopy(std::string_view key, std::string_view why) = 0;
  // Not needed for a write to outlive the process.
  virtual void Save() = 0;
};

// Over the preferences of the current engine.
class PlayerPrefsSecure final : public IPlayerPrefsSecure {
 public:
  explicit PlayerPrefsSecure(std::shared_ptr<IHashSigner> encoder);

  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetString(std::string_view key, std::string_view value) override;
  float GetFloat(std::string_view key, float defaultValue) const override;
  void SetFloat(std::string_view key, float value) override;
  int GetInt(std::string_view key, int defaultValue) const override;
  void SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void SetAside(std::string_view key, std::string_view why) override;
  bool KeepCopy(std::string_view key, std::string_view why) override;
  void Save() override;

 private:
  std::shared_ptr<IHashSigner> _encoder;
};

// The store as the game uses it: signed with MD5 and the product's signing constant.
std::shared_ptr<IPlayerPrefsSecure> MakePlayerPrefsSecure();

}  // namespace ringfall::services
