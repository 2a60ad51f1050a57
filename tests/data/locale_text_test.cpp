/*
 * Tests which language a text is shown in and how a label gets its text. The fixture replaces the
 * catalogue's texts with one key in two tables before Start, the untagged table being Japanese and
 * "enus" English, so a result shows which table it came from.
 */
#include "data/locale_text_inject.h"
#include "engine/ui/label.h"
#include "framework/file_tag.h"
#include "support/data_test.h"

namespace hx {
namespace {

class LocaleTest : public DataTest {
protected:
    LocaleTest() {
        catalogue.localeTexts = {{"", "ui", {{"ui.Hello", "やあ{0}"}}}, {"enus", "ui", {{"ui.Hello", "Hello {0}"}}}};
        Start();
    }
};

TEST_F(LocaleTest, TheSavedLanguageWinsOverTheDevice) {
    const LocalizedText name{"桃", "Peach"};
    // The argument is translated along with the sentence around it.
    EXPECT_EQ(Localize("ui.Hello", name), "Hello Peach");
    player().SetUserLang(SystemLanguage::Japanese);
    PlayerDataManager::Save();
    Reload();
    EXPECT_EQ(Localize("ui.Hello", name), "やあ桃");
    player().SetUserLang(SystemLanguage::Other);
    EXPECT_EQ(name.ToString(), "Peach");
    player().SetUserLang(SystemLanguage(7));
    EXPECT_EQ(player().GetUserLangTag(), FileTagKind::enus);
    // A key has to match in full, and an unknown one gives a fixed error text rather than an
    // exception or an empty string.
    EXPECT_EQ(Localize("ui.Hell") + Localize("other.Hello"), "error:text not founderror:text not found");
}

TEST_F(LocaleTest, ALabelFillsItselfUnlessCodeWasFirst) {
    const auto make = [this](const char* id) -> Ref<LocaleTextInject> {
        return Make([id](Node root) {
            root.Add<Label>().text = "authored";
            root.Add<LocaleTextInject>(id);
        });
    };
    const auto filled = make("ui.Hello"), written = make("ui.Hello"), unknown = make("ui.Nothing");
    // Written before the first frame, when the label would fill itself, so the text from code must
    // win. An unknown id leaves the authored text in place.
    written->text("by code");
    Step();
    EXPECT_EQ(filled->text(), "Hello {0}");
    EXPECT_EQ(written->text(), "by code");
    EXPECT_EQ(unknown->text(), "authored");
}

}  // namespace
}  // namespace hx
