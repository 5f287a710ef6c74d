#include <chrono>
#include <cstdlib>
#include <random>

#include "winkit.h"

namespace wk {

namespace {
std::uint64_t firstSeed() {
    if (const char* s = std::getenv("WINKIT_SEED"); s && *s) return std::strtoull(s, nullptr, 10);
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::mt19937_64& engine() {
    static std::mt19937_64 e(firstSeed());
    return e;
}
}  // namespace

int rand(int n) {
    if (n < 1) return 1;
    return std::uniform_int_distribution<int>(1, n)(engine());
}

void seedRandom(std::uint64_t seed) { engine().seed(seed); }

}  // namespace wk
