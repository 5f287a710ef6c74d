#include <chrono>
#include <random>

#include "winkit.h"

namespace wk {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return e;
}
}  // namespace

int rand(int n) {
    if (n < 1) return 1;
    return std::uniform_int_distribution<int>(1, n)(engine());
}

void seedRandom(std::uint64_t seed) { engine().seed(seed); }

}  // namespace wk
