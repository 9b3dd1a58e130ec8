# Build settings that identify outside accounts or addresses. Override with -D on the configure line.
set(CB_AD_UNIT_REWARDED "local-rewarded-0001" CACHE STRING "Ad unit identifier of the rewarded video")
set(CB_AD_UNIT_INTERSTITIAL "local-interstitial-0001" CACHE STRING "Ad unit identifier of the interstitial video")

# The settings screen's three links. The defaults are placeholders a release sets to its own pages:
#   CB_AUTHOR_PAGE_URL       the author's page on the social network ("Author Twitter")
#   CB_PRIVACY_POLICY_HOST   scheme and host of the maker's site; /privacy_policy/ is appended. Empty
#                            opens the privacy page shipped with the game (data/privacy_policy/).
#   CB_STORE_HOST            scheme and host of the app store; /store/apps/dev?id=<id> is appended
#   CB_STORE_DEVELOPER_ID    the maker's developer identifier on that store
set(CB_AUTHOR_PAGE_URL "https://twitter.com/" CACHE STRING "Address of the author's page on the social network")
set(CB_PRIVACY_POLICY_HOST "" CACHE STRING "Host of the privacy-policy page; empty opens the local page")
set(CB_STORE_HOST "https://play.google.com" CACHE STRING "Host of the app store page of the maker's other games")
set(CB_STORE_DEVELOPER_ID "Cratebound" CACHE STRING "The maker's developer identifier on the app store")

# The on-screen debug log is off unless a build or --debug-log turns it on.
option(CB_DEBUG_LOG_DEFAULT "Turn the on-screen debug log on by default" OFF)
if(CB_DEBUG_LOG_DEFAULT)
  set(CB_DEBUG_LOG_DEFAULT_VALUE 1)
else()
  set(CB_DEBUG_LOG_DEFAULT_VALUE 0)
endif()

# The local privacy page: installed beside the game's data, read from the source tree before install.
include(GNUInstallDirs)
set(CB_PRIVACY_POLICY_INSTALLED_PAGE "${CMAKE_INSTALL_FULL_DATADIR}/cratebound/privacy_policy/index.html")
set(CB_PRIVACY_POLICY_SOURCE_PAGE "${CMAKE_SOURCE_DIR}/data/privacy_policy/index.html")
install(FILES ${CMAKE_SOURCE_DIR}/data/privacy_policy/index.html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/cratebound/privacy_policy)

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
