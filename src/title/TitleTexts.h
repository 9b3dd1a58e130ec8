#pragma once
// The title scene's labels in English and Japanese, and the credits text.

#include <string>

struct TitleLabels {
    const char* privacyPolicy;
    const char* clearData;
    const char* credit;
    const char* clearDataConfirmYes;
    const char* clearDataConfirmNo;
    const char* clearDataOK;
    const char* twitter;
    const char* review;
    const char* otherGames;
};

namespace TitleTexts {

const TitleLabels& English();
const TitleLabels& Japanese();

// The data-reset question. The Japanese wording carries the services' start-up state in its
// last line: no "の" after ヒント when the ads failed, a full stop before the bracket when the
// analytics failed. The English text has no variants.
std::string ClearDataConfirm(bool japanese, bool errorAnalytics, bool errorAds);

inline constexpr const char* CREDIT_HEADER_ENGLISH = "Credit";
inline constexpr const char* CREDIT_HEADER_JAPANESE = "クレジット";
// The body of the credits screen; it does not follow the language.
extern const char* const CREDIT_BODY;

} // namespace TitleTexts
