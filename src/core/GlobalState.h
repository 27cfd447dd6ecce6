#pragma once

#include <string_view>

namespace orvane::Pellworth {

/// The states of a load of the panel. StateManager has their order; the numbers say little about it.
enum class GlobalState {
    INITIALIZE_BUSINESS_STATE = 0,
    INIT_GLOSSET_LIBRARY_STATE = 1,
    INIT_VIEW_STATE = 2,
    INIT_INTERFACE_STATE = 3,
    INIT_SESSIONS_STATE = 4,
    PREPROCESS_APPLET_STATE = 5,
    FETCH_HARDWARE_SUMMARY = 6,
    READ_GLOBAL_PREF_STATE = 7,
    READ_UPDATES_PREF_STATE = 8,
    CHECK_FOR_NEW_VERSION_STATE = 9,
    TRIGGER_VPK_UPDATE_STATE = 10,
    PRE_FETCH_ICONS_STATE = 11,
    PRE_FETCH_USER_CONTEXT = 12,
    SHOW_ORVANE_LOG_IN = 13,
    SHOW_POST_ORVANE_LOG_IN_SCREEN = 14,
    LOAD_PREFERENCES = 15,
    /// Has no name in the log.
    REFRESH_BANNER_STATE = 16,
    SHOW_EULA = 17,
    PARSE_COMMAND_LINE_INPUT_STATE = 18,
    FETCH_ALL_UPDATES_INFORMATION_STATE = 19,
    PARSE_ALL_UPDATES_INFORMATION_STATE = 20,
    FETCH_ALL_PRODUCTS_INFORMATION_STATE = 21,
    FETCHING_ALL_PRODUCTS_INFORMATION_STATE = 22,
    RESOLVE_ALL_PRODUCTS_INSTALL_LANGUAGE_STATE = 25,
    DOWNLOAD_QD_UPDATE_DESCRIPTIONS = 28,
    SHOW_ALL_PRODUCTS_INFO_STATE = 29,
    ADD_CHANNELS_IN_UPDATER_PREFS = 30,
    PROCESS_AUTO_INSTALL_AND_UPDATES = 31,
    PROCESS_DOWNLOAD_REQUESTS_STATE = 32,
    /// The panel is loaded.
    DOWNLOADING_STATE = 33,
};

/// The state's name for the log; empty for one that has none.
std::string_view stateName(GlobalState state);

}  // namespace orvane::Pellworth
