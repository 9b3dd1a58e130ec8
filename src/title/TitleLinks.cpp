/*
 * Joins the build settings' hosts, pages and identifiers into finished address strings; nothing
 * here opens a link. The functions without parameters feed build constants to their "On"
 * counterparts, which do the joining.
 */
#include "title/TitleLinks.h"

#include "BuildSettings.h"

#include <cstdio>
#include <filesystem>

namespace TitleLinks {

namespace {

// Removes every slash at the end, so "host//" becomes "host" and the path added next supplies the
// single separator.
std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host;
}

// Unreserved characters stay, everything else becomes %XX, so an identifier can never add a
// second query key or a fragment.
std::string PercentEncode(const std::string& value) {
    std::string out;
    // The bytes are read as unsigned: a negative char would print as eight hex digits and not fit
    // buf. A space becomes %20, and a multi-byte character is encoded byte by byte.
    for (const unsigned char ch : value) {
        const bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                                (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (unreserved) {
            out += static_cast<char>(ch);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", ch);
            out += buf;
        }
    }
    return out;
}

} // namespace

std::string AuthorPage() {
    return CB_AUTHOR_PAGE_URL;
}

std::string PrivacyPolicy() {
    return PrivacyPolicyOn(CB_PRIVACY_POLICY_HOST, CB_PRIVACY_POLICY_INSTALLED_PAGE,
                           CB_PRIVACY_POLICY_SOURCE_PAGE);
}

std::string OtherGames() {
    return OtherGamesOn(CB_STORE_HOST, CB_STORE_DEVELOPER_ID);
}

std::string PrivacyPolicyOn(const std::string& host, const std::string& installedPage,
                            const std::string& sourcePage) {
    if (!host.empty()) {
        return WithoutTrailingSlash(host) + "/privacy_policy/";
    }
    // With an error code the check does not throw; a failed check counts as a missing page and
    // selects sourcePage.
    std::error_code ec;
    const std::string& page = std::filesystem::exists(installedPage, ec) ? installedPage : sourcePage;
    return "file://" + page;
}

std::string OtherGamesOn(const std::string& host, const std::string& developerId) {
    return WithoutTrailingSlash(host) + "/store/apps/dev?id=" + PercentEncode(developerId);
}

} // namespace TitleLinks
