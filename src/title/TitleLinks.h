#pragma once
// The addresses of the settings screen's links, made from the build settings.

#include <string>

namespace TitleLinks {

std::string AuthorPage();
// host + "/privacy_policy/"; with no host set, the privacy page shipped with the game.
std::string PrivacyPolicy();
// host + "/store/apps/dev?id=" + the developer identifier (percent-encoded).
std::string OtherGames();

// Parts kept apart from the build so tests can check the shapes.
std::string PrivacyPolicyOn(const std::string& host, const std::string& installedPage,
                            const std::string& sourcePage);
std::string OtherGamesOn(const std::string& host, const std::string& developerId);

} // namespace TitleLinks
