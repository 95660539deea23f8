#pragma once

#include <string>

namespace kl {

/// The time now in UTC as a file name's stamp, "20270103T182400Z": sorts as it happened.
std::string UtcStamp();

}  // namespace kl
