# Checks the build settings once, here, so that every consumer can rely on them.
foreach(setting ORVANTA_SERVICE_ORIGIN ORVANTA_UPDATE_ORIGIN ORVANTA_AVATAR_ORIGIN
                ORVANTA_FONT_CSS_ORIGIN ORVANTA_FONT_FILE_ORIGIN)
  set(value "${${setting}}")
  if(value MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?$")
    continue()
  endif()
  if(ORVANTA_DEVELOPMENT AND value MATCHES "^http://(127\\.0\\.0\\.1|localhost|\\[::1\\])(:[0-9]+)?$")
    continue()
  endif()
  message(FATAL_ERROR "${setting}=${value}: expected an https origin without a path"
                      " (plain-http loopback origins only with ORVANTA_DEVELOPMENT=ON)")
endforeach()

if(ORVANTA_UPDATE_PUBKEY STREQUAL "")
  file(READ "${PROJECT_SOURCE_DIR}/config/update-pubkey.txt" ORVANTA_UPDATE_PUBKEY_TEXT)
  string(STRIP "${ORVANTA_UPDATE_PUBKEY_TEXT}" ORVANTA_UPDATE_PUBKEY_EFFECTIVE)
else()
  set(ORVANTA_UPDATE_PUBKEY_EFFECTIVE "${ORVANTA_UPDATE_PUBKEY}")
endif()
string(LENGTH "${ORVANTA_UPDATE_PUBKEY_EFFECTIVE}" pubkey_length)
if(NOT pubkey_length EQUAL 152)
  message(FATAL_ERROR "ORVANTA_UPDATE_PUBKEY must be the 152-character base64 form of a minisign public key")
endif()

if(NOT ORVANTA_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "ORVANTA_VERSION=${ORVANTA_VERSION}: expected MAJOR.MINOR.PATCH")
endif()

if(ORVANTA_DEVELOPMENT)
  set(ORVANTA_DEVELOPMENT_FLAG true)
else()
  set(ORVANTA_DEVELOPMENT_FLAG false)
endif()

# The environment the interface build sees.
set(ORVANTA_UI_ENV
  "ORVANTA_SERVICE_ORIGIN=${ORVANTA_SERVICE_ORIGIN}"
  "ORVANTA_UPDATE_ORIGIN=${ORVANTA_UPDATE_ORIGIN}"
  "ORVANTA_AVATAR_ORIGIN=${ORVANTA_AVATAR_ORIGIN}"
  "ORVANTA_FONT_CSS_ORIGIN=${ORVANTA_FONT_CSS_ORIGIN}"
  "ORVANTA_FONT_FILE_ORIGIN=${ORVANTA_FONT_FILE_ORIGIN}"
  "ORVANTA_VERSION=${ORVANTA_VERSION}"
  "ORVANTA_DEVELOPMENT=${ORVANTA_DEVELOPMENT_FLAG}")
