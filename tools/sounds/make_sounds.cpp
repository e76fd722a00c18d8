// Synthesises the mini-game's sound effects as 16-bit mono WAV files:
//   bancada_make_sounds OUTDIR   writes SomVoa.wav, SomVoa1.wav, SomScore.wav and SomHit.wav
// Every sample comes from a formula (and a fixed-seed noise source), so builds are identical.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

// Small, fixed noise source: the same sounds on every build.
class Noise {
public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state_ = 0x5eedULL;
};

using Wave = std::vector<double>;

Wave render(double seconds, const std::function<double(double)>& f) {
    Wave w(std::size_t(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = f(double(i) / rate);
    return w;
}

void normalise(Wave& w, double peak) {
    double m = 0;
    for (double s : w) m = std::max(m, std::fabs(s));
    if (m > 0)
        for (double& s : w) s *= peak / m;
}

// A short fade at both ends so that no sound starts or stops with a click.
void fade(Wave& w, double in_s, double out_s) {
    const std::size_t in = std::size_t(in_s * rate), out = std::size_t(out_s * rate);
    for (std::size_t i = 0; i < in && i < w.size(); ++i) w[i] *= double(i) / double(in);
    for (std::size_t i = 0; i < out && i < w.size(); ++i) w[w.size() - 1 - i] *= double(i) / double(out);
}

void put16(std::FILE* f, std::uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}

void put32(std::FILE* f, std::uint32_t v) {
    put16(f, std::uint16_t(v & 0xffff));
    put16(f, std::uint16_t(v >> 16));
}

bool write_wav(const std::string& path, const Wave& w) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const std::uint32_t data = std::uint32_t(w.size() * 2);
    std::fputs("RIFF", f);
    put32(f, 36 + data);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, rate);
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fputs("data", f);
    put32(f, data);
    for (double s : w) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767);
        put16(f, std::uint16_t(std::int16_t(v)));
    }
    return std::fclose(f) == 0;
}

// The engine's hum: a buzzy 60 Hz tone chopped by the propeller 24 times a second. Both are whole
// numbers of cycles in the one-second loop; the rumble of noise under them is two seconds of noise
// folded onto one (each half fading into the other), so the loop repeats without a seam.
Wave engine() {
    Noise noise;
    double low = 0;
    Wave rumble = render(2.0, [&](double) {
        low += 0.08 * (noise.next() - low);
        return low;
    });
    const std::size_t n = rumble.size() / 2;
    std::size_t i = 0;
    Wave w = render(1.0, [&](double t) {
        double buzz = 0;
        for (int k = 1; k <= 10; ++k) buzz += std::sin(2 * pi * 60 * k * t) / k;
        const double r = rumble[i + n] * (1 - t) + rumble[i] * t;
        ++i;
        const double chop = 0.65 + 0.35 * std::sin(2 * pi * 24 * t);
        return (0.8 * buzz + 0.6 * r) * chop;
    });
    normalise(w, 0.45);
    return w;
}

// A flap: a quick whoosh of air rising in pitch.
Wave flap() {
    Noise noise;
    double lp = 0, lp2 = 0, phase = 0;
    Wave w = render(0.24, [&](double t) {
        const double env = (1 - std::exp(-t / 0.012)) * std::exp(-t / 0.07);
        const double cut = 0.05 + 0.5 * t / 0.24;  // the filter opens as the wing sweeps
        lp += cut * (noise.next() - lp);
        lp2 += cut * (lp - lp2);
        phase += 2 * pi * (260 + 900 * t) / rate;
        return env * (1.6 * (lp - lp2) + 0.25 * std::sin(phase));
    });
    normalise(w, 0.8);
    fade(w, 0.002, 0.02);
    return w;
}

// A point: a bright two-note chime, the second note a fourth above the first.
Wave score() {
    auto bell = [](double f, double t) {
        return std::exp(-t / 0.11) * (std::sin(2 * pi * f * t) + 0.35 * std::sin(2 * pi * 2 * f * t) +
                                      0.12 * std::sin(2 * pi * 3 * f * t));
    };
    Wave w = render(0.42, [&](double t) {
        const double first = t < 0.1 ? bell(1318.5, t) * (1 - t / 0.1) : 0;
        const double second = t >= 0.08 ? bell(1760.0, t - 0.08) : 0;
        return 0.8 * first + second;
    });
    normalise(w, 0.75);
    fade(w, 0.002, 0.03);
    return w;
}

// A bump: a falling thud with a crunch of noise on top.
Wave hit() {
    Noise noise;
    double phase = 0, lp = 0;
    Wave w = render(0.55, [&](double t) {
        phase += 2 * pi * (45 + 160 * std::exp(-t / 0.06)) / rate;
        const double thud = std::exp(-t / 0.14) * std::sin(phase);
        lp += 0.3 * (noise.next() - lp);
        const double crunch = std::exp(-t / 0.05) * lp;
        return std::tanh(2.2 * (thud + 0.9 * crunch));
    });
    normalise(w, 0.9);
    fade(w, 0.001, 0.05);
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::pair<const char*, Wave> sounds[] = {
        {"SomVoa", engine()}, {"SomVoa1", flap()}, {"SomScore", score()}, {"SomHit", hit()}};
    for (const auto& [name, wave] : sounds) {
        const std::string path = dir + "/" + name + ".wav";
        if (!write_wav(path, wave)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
