/*
 * Downloads texts and pictures from a file host on the loopback address, and checks what is
 * cached, shared or refused. Requests go to a provider built over two storages and a loader; the
 * storages keep their records in _store and the pictures in a folder, so building them anew over
 * the same _store plays a restart. Answers gather in _answers: AnswersNow takes those given within
 * the call, and AnswersSoon first steps two frames for those that need a download.
 */
#include "app/file_host.h"
#include "core/lifecycle/kestrel_api.h"
#include "kestrel/io/files.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/scene_object.h"
#include "services/plugins/remote/downloaded_texture.h"
#include "services/plugins/remote/external_data_provider.h"
#include "services/plugins/remote/external_string_storage.h"
#include "services/plugins/remote/external_texture_storage.h"
#include "services/plugins/remote/file_host_data_loader.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/engine_test.h"

namespace ringfall::services {
namespace {

using namespace std::chrono_literals;
using Answers = std::vector<std::string>;

// TempFolder is the first base because Path() is already needed for the arguments of EngineTest.
// Bases are destroyed in reverse order, so the folder also outlasts the engine.
class RemoteFiles : private TempFolder, public EngineTest {
 protected:
  RemoteFiles() : EngineTest({.DataFolder = Path(), .ConsoleLevel = ELogLevel::Error}) {
    // _host asks for port 0, which lets the system choose a free one, so the address can be put
    // together only now that the member exists.
    ProductSettings::Current().FileHost = fmt::format("http://127.0.0.1:{}", _host.Port());
    StartServices();
  }

  // Keeps _store and _loader, so what a new provider answers without a download can only come from
  // _store or the picture folder.
  void StartServices() {
    const auto strings = std::make_shared<ExternalStringStorage>(_store);
    _textures = std::make_shared<ExternalTextureStorage>(_store);
    strings->Initialization();
    _textures->Initialization();
    _provider = std::make_shared<ExternalDataProvider>(strings, _textures, _loader);
  }

  void Host(const std::string& id, std::string_view bytes) {
    WriteFile(Path() / "hosted" / id, bytes);
  }
  std::filesystem::path Cached(const std::string& id) { return Path() / "TextureStorage" / id; }

  void AskText(const std::string& id) {
    _provider->GetString(id, {this, [this](bool success, const std::string& text) {
                                _answers.push_back(success ? text : "failed");
                              }});
  }
  void AskPicture(const std::string& id) {
    _provider->GetTexture(
        id, {this, [this](bool success, const std::shared_ptr<Texture>& picture) {
               _answers.push_back(success ? std::to_string(picture->Width()) : "failed");
             }});
  }
  // Empties the list as well, so each expectation sees just the answers since the one before.
  Answers AnswersNow() { return std::exchange(_answers, {}); }
  Answers AnswersSoon() {
    StepFrames(2);
    return AnswersNow();
  }

  app::FileHost _host{"127.0.0.1", 0, Path() / "hosted"};
  std::shared_ptr<core::IKestrelAPI> _api =
      std::make_shared<core::KestrelAPI>(SceneObject::Create("Entry").Add<Component>());
  std::shared_ptr<IPlayerPrefsSecure> _store = MakePlayerPrefsSecure();
  std::shared_ptr<IExternalDataLoader> _loader = std::make_shared<FileHostDataLoader>(_api);
  std::shared_ptr<IExternalTextureStorage> _textures;
  std::shared_ptr<IExternalDataProvider> _provider;
  Answers _answers;
};

TEST_F(RemoteFiles, ATextIsServedFromTheStoreForAThousandSeconds) {
  Host("text", "first");
  AskText("text");
  EXPECT_EQ(AnswersNow(), Answers());
  EXPECT_EQ(AnswersSoon(), Answers{"first"});

  Host("text", "second");
  StartServices();
  // At 999 seconds the stored "first" is answered within the call; one second more makes 1000, and
  // "second" is downloaded. The age therefore runs from the download, through the restart, and
  // reading the text does not renew it.
  Clock::Current().ShiftDate(999s);
  AskText("text");
  EXPECT_EQ(AnswersNow(), Answers{"first"});

  Clock::Current().ShiftDate(1s);
  AskText("text");
  EXPECT_EQ(AnswersSoon(), Answers{"second"});
}

TEST_F(RemoteFiles, RequestsShareADownloadAndOneFromACallbackGetsItsOwn) {
  // The file does not exist yet, so this download fails, and its callback hosts the file and asks
  // again. The AskText below shares the failed download; the one in the callback must not, and
  // gets "late". A single 404 in the log proves the sharing.
  _provider->GetString("text", {this, [this] {
                                  Host("text", "late");
                                  AskText("text");
                                }});
  AskText("text");
  StepFrames();
  EXPECT_EQ(AnswersSoon(), (Answers{"failed", "late"}));
  EXPECT_EQ(CountLogged("HTTP status 404"), 1);
}

TEST_F(RemoteFiles, AStoppedOrDisposedDownloadAnswersNobodyAndBlocksNothing) {
  Host("text", "content");
  AskText("text");
  // Three requests get one answer: the first is lost with the stopped coroutines, the second with
  // Dispose, and the third must start a download of its own instead of waiting on either.
  _api->StopAllCoroutines();
  AskText("text");
  _loader->Dispose();
  AskText("text");
  EXPECT_EQ(AnswersSoon(), Answers{"content"});
}

TEST_F(RemoteFiles, AMalformedIdentifierFailsAtOnce) {
  // An identifier becomes a file name in the cache and part of a URL, so an empty one, a path, an
  // & or a space is refused within the call, before either is made.
  for (const char* id : {"", "../preferences.db", "a&export=x", "a b"}) {
    AskText(id);
    AskPicture(id);
    EXPECT_EQ(AnswersNow(), (Answers{"failed", "failed"})) << id;
  }
}

TEST_F(RemoteFiles, OnlyPicturesThatDecodeAreCachedOrServed) {
  Host("picture", "<html>");
  AskPicture("picture");
  EXPECT_EQ(AnswersSoon(), Answers{"failed"});
  EXPECT_FALSE(exists(Cached("picture")));
  // Refused by the size in its header, before anything is set aside for 60000 x 60000 pixels.
  std::string claimsTooMuch = EncodePng(Picture(3, 2));
  // In a PNG the signature takes 8 bytes, and the length and type of the first chunk 8 more, so
  // width and height start at offset 16, four bytes each with the highest first: 0xea60 is 60000.
  // The explicit length 8 is needed because the literal begins with a zero byte, where a C string
  // would end.
  claimsTooMuch.replace(16, 8, std::string("\0\0\xea\x60\0\0\xea\x60", 8));
  Host("picture", claimsTooMuch);
  AskPicture("picture");
  EXPECT_EQ(AnswersSoon(), Answers{"failed"});
  EXPECT_EQ(CountLogged("it is too large"), 1);

  Host("picture", EncodePng(Picture(3, 2)));
  AskPicture("picture");
  EXPECT_EQ(AnswersSoon(), Answers{"3"});
  StartServices();
  AskPicture("picture");
  EXPECT_EQ(AnswersNow(), Answers{"3"});

  // A cached file that no longer decodes gives null and is deleted too, not left to fail at each
  // read.
  WriteFile(Cached("picture"), "damaged");
  EXPECT_EQ(_provider->GetTextureFromCache("picture"), nullptr);
  EXPECT_FALSE(exists(Cached("picture")));
}

// Nothing that the game shows needs more; a real PNG of 8000 x 8000 pixels can be 200 KB, and would
// cost 250 MiB and seconds of frozen frames to decode and store.
TEST_F(RemoteFiles, APictureLargerThanTheGameShowsIsRefusedUnread) {
  std::string claims8000 = EncodePng(Picture(3, 2));
  // Writes 0x1f40, or 8000, as both sides while the pixels stay 3 x 2, so only the header can
  // cause the refusal.
  claims8000.replace(16, 8, std::string("\0\0\x1f\x40\0\0\x1f\x40", 8));
  Host("claims", claims8000);
  // The two sides of the limit: one pixel more is refused, and the limit itself is accepted.
  Host("wide", EncodePng(Picture(kLongestDownloadedSide + 1, 1)));
  Host("fits", EncodePng(Picture(kLongestDownloadedSide, 1)));
  const std::pair<const char*, std::string> cases[] = {
      {"claims", "failed"}, {"wide", "failed"}, {"fits", std::to_string(kLongestDownloadedSide)}};
  for (const auto& [id, answer] : cases) {
    AskPicture(id);
    EXPECT_EQ(AnswersSoon(), Answers{answer}) << id;
  }
  EXPECT_EQ(CountLogged("claims 8000 x 8000 pixels: it is too large"), 1);
  EXPECT_FALSE(exists(Cached("claims")) || exists(Cached("wide")));
}

TEST_F(RemoteFiles, ThePictureFirstStoredLongestAgoIsEvicted) {
  const Texture picture(Picture(1, 1));
  // Fifteen pictures fit. Setting "1" again does not make it newer, so "16" pushes out "1" and
  // leaves "2".
  for (int number = 1; number <= 15; ++number) {
    _textures->Set(std::to_string(number), picture);
  }
  _textures->Set("1", picture);
  _textures->Set("16", picture);
  EXPECT_FALSE(exists(Cached("1")));
  EXPECT_NE(_textures->Get("2"), nullptr);

  // With the storage's record gone, the next start also removes the files left in the folder: "2"
  // was still there a moment ago.
  _store->DeleteKey(ExternalTextureStorage::StoragePrefsKey);
  StartServices();
  EXPECT_FALSE(exists(Cached("2")));

  _textures->Set("1", picture);
  remove_all(Cached("1").parent_path());
  EXPECT_EQ(_textures->Get("1"), nullptr);
  // Get has also dropped the record of the vanished file. The default of -1 tells a stored 0 from
  // a missing key.
  EXPECT_EQ(_store->GetInt(ExternalTextureStorage::StoragePeekPrefsKey, -1), 0);
}

}  // namespace
}  // namespace ringfall::services
