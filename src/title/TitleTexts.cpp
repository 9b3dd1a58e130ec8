/*
 * Supplies the title scene's wording: one fixed label set per language, a data-reset question put
 * together on request, and the credits body. The label sets are built on first use and handed out
 * by reference, so callers may keep them.
 */
#include "title/TitleTexts.h"

namespace TitleTexts {

const TitleLabels& English() {
    // Strings are matched to the TitleLabels fields by position; reordering the fields would
    // silently swap labels, since all are const char*.
    static const TitleLabels labels{
        "Privacy Policy", "Data Initialize", "Credit",      "Yes", "No", "Data has been initialized.",
        "Author Twitter", "Review",          "Other Games",
    };
    return labels;
}

const TitleLabels& Japanese() {
    static const TitleLabels labels{
        "プライバシーポリシー",     "データ初期化", "クレジット",   "はい",       "いいえ",
        "データを初期化しました。", "作者 Twitter", "レビューする", "他のゲーム",
    };
    return labels;
}

std::string ClearDataConfirm(bool japanese, bool errorAnalytics, bool errorAds) {
    if (!japanese) {
        return "Initialize the stage clear data.\nAre you sure?\n(The opening status of hints\n   will also "
               "be "
               "initialized.)";
    }
    std::string text = "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒント";
    // With only the ads failed, the last line reads "（ヒント開放状況も初期化されます）".
    text += errorAds ? "開放状況も初期化されます" : "の開放状況も初期化されます";
    text += errorAnalytics ? "。）" : "）";
    return text;
}

// The extern declaration in the included header gives this const external linkage.
const char* const CREDIT_BODY = "Cratebound\n"
                                "made by the Cratebound project\n"
                                "\n"
                                "Built with\n"
                                "SDL2, SDL2_ttf, SDL2_mixer\n"
                                "SQLite\n"
                                "fontconfig\n"
                                "IPA Gothic font (IPA Font License)\n"
                                "Tested with GoogleTest and Google Benchmark\n"
                                "\n"
                                "Pictures, sounds and music were made for this game.";

} // namespace TitleTexts
