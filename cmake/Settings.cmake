# Build settings that identify outside accounts or addresses. Override with -D on the configure line.
set(CB_AD_UNIT_REWARDED "local-rewarded-0001" CACHE STRING "Ad unit identifier of the rewarded video")
set(CB_AD_UNIT_INTERSTITIAL "local-interstitial-0001" CACHE STRING "Ad unit identifier of the interstitial video")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
