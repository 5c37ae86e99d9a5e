#pragma once

#include <string>

namespace quelmora {

/// The screen that the shell shows. An activity leaves it as it was, so that it can return there.
enum class AppState { Play, Select, Fun };

inline std::string ToString(AppState state) {
    return state == AppState::Play ? "Play" : state == AppState::Select ? "Select" : "Fun";
}

}  // namespace quelmora
