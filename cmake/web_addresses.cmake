# The web addresses of a build: the pages the game opens (only http and https ones ever are)
# and the collector its analytics reports are posted to. A packager sets them at configure
# time: cmake -DCRATE_DUEL_STORE_URL=https://... ; $CRATE_DUEL_ANALYTICS_URL overrides the
# collector at run time.
set(CRATE_DUEL_PRIVACY_POLICY_URL "https://crate-duel.example/privacy" CACHE STRING
    "The privacy-policy page the consent screen opens")
set(CRATE_DUEL_STORE_URL "https://crate-duel.example/" CACHE STRING
    "The game's store page the rating prompt opens after a thumbs up")
set(CRATE_DUEL_ANALYTICS_URL "" CACHE STRING
    "The collector analytics reports are posted to; empty keeps them in the local file only")

target_compile_definitions(crate_core PRIVATE
  CRATE_DUEL_PRIVACY_POLICY_URL="${CRATE_DUEL_PRIVACY_POLICY_URL}")
target_compile_definitions(crate_ui PRIVATE CRATE_DUEL_STORE_URL="${CRATE_DUEL_STORE_URL}")
target_compile_definitions(crate_services PRIVATE
  CRATE_DUEL_ANALYTICS_URL="${CRATE_DUEL_ANALYTICS_URL}" CRATE_DUEL_VERSION="${PROJECT_VERSION}")
