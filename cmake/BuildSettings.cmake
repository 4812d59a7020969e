# Settings fixed at build time: web link addresses and ad unit identifiers per target platform.
set(SV_TARGET_PLATFORM "android" CACHE STRING "Target platform whose ad unit identifiers are built in (android or ios)")
set_property(CACHE SV_TARGET_PLATFORM PROPERTY STRINGS android ios)

set(SV_URL_HOME    "https://sunnyvilla.example.com/" CACHE STRING "The maker's home page")
set(SV_URL_PRIVACY "https://sunnyvilla.example.com/privacy/" CACHE STRING "The privacy-policy page")
set(SV_URL_STORE   "https://play.google.com/store/apps/developer?id=Sunnyvilla" CACHE STRING "The maker's developer page in the app store")
set(SV_URL_SOCIAL  "https://www.instagram.com/sunnyvilla.example/" CACHE STRING "The maker's social-network page")

set(SV_AD_INTERSTITIAL_ANDROID "ca-app-pub-0000000000000000/1000000001" CACHE STRING "Interstitial ad unit (Android)")
set(SV_AD_BANNER_ANDROID       "ca-app-pub-0000000000000000/1000000002" CACHE STRING "Banner ad unit (Android)")
set(SV_AD_REWARDED_ANDROID     "ca-app-pub-0000000000000000/1000000003" CACHE STRING "Rewarded ad unit (Android)")
set(SV_AD_APPOPEN_ANDROID      "ca-app-pub-0000000000000000/1000000004" CACHE STRING "App-open ad unit (Android)")
set(SV_AD_INTERSTITIAL_IOS "ca-app-pub-0000000000000000/2000000001" CACHE STRING "Interstitial ad unit (iOS)")
set(SV_AD_BANNER_IOS       "ca-app-pub-0000000000000000/2000000002" CACHE STRING "Banner ad unit (iOS)")
set(SV_AD_REWARDED_IOS     "ca-app-pub-0000000000000000/2000000003" CACHE STRING "Rewarded ad unit (iOS)")
set(SV_AD_APPOPEN_IOS      "ca-app-pub-0000000000000000/2000000004" CACHE STRING "App-open ad unit (iOS)")

string(TOUPPER "${SV_TARGET_PLATFORM}" _sv_platform)
foreach(kind INTERSTITIAL BANNER REWARDED APPOPEN)
  set(SV_AD_${kind} "${SV_AD_${kind}_${_sv_platform}}")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
