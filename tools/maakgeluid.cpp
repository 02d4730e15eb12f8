// Synthesises the game's two sound clips: maakgeluid <plof.wav> <drop.wav>
//
// plof: the soft thud when the hammer lands. drop: the water drop when an
// animal is caught. Both are made from sines and a little noise, with a fixed
// seed, so every build writes the same bytes.

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Samplefrequentie = 44100;
constexpr double Piek = 0.7079;           // -3 dBFS: loud enough, with room so nothing clips
constexpr double InloopSeconden = 0.002;  // fade-in: a sine starting mid-swing clicks
constexpr double UitloopSeconden = 0.012; // fade-out: the tail must reach exact silence
constexpr double Tau = 2.0 * M_PI;

using Golf = std::vector<double>;

class Toeval
{
public:
    explicit Toeval(std::uint32_t zaad) : m_toestand(zaad) {}

    // xorshift32, mapped to -1..1
    double ruis()
    {
        m_toestand ^= m_toestand << 13;
        m_toestand ^= m_toestand >> 17;
        m_toestand ^= m_toestand << 5;
        return double(m_toestand) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_toestand;
};

int aantalSamples(double seconden) { return int(std::lround(seconden * Samplefrequentie)); }

// A low sine that drops in pitch, like a pillow being punched, plus a very
// short muffled noise burst for the moment of contact.
Golf maakPlof()
{
    constexpr double Duur = 0.18;
    constexpr double BeginToon = 140.0;
    constexpr double EindToon = 70.0;
    constexpr double ToonVal = 0.025;     // time constant of the pitch drop
    constexpr double Uitsterven = 0.045;  // body decay
    constexpr double RuisSterkte = 1.2;  // the filtered noise is weak, about 0.1 RMS
    constexpr double RuisUitsterven = 0.006;
    constexpr double RuisDemping = 0.08;  // one-pole low-pass: keeps the burst dull, not hissy

    Toeval toeval(0x504C4F46u);
    Golf golf(std::size_t(aantalSamples(Duur)));
    double fase = 0.0;
    double gefilterd = 0.0;
    for (std::size_t i = 0; i < golf.size(); ++i) {
        const double t = double(i) / Samplefrequentie;
        const double toon = EindToon + (BeginToon - EindToon) * std::exp(-t / ToonVal);
        fase += Tau * toon / Samplefrequentie;
        gefilterd += RuisDemping * (toeval.ruis() - gefilterd);
        golf[i] = std::sin(fase) * std::exp(-t / Uitsterven)
                + RuisSterkte * gefilterd * std::exp(-t / RuisUitsterven);
    }
    return golf;
}

// One bloop rising quickly in pitch: that upward sweep is what makes the ear
// hear "water drop" instead of "beep".
void voegBloopToe(Golf &golf, double begin, double duur, double vanToon, double naarToon, double stijgtijd,
                  double uitsterven, double sterkte)
{
    const int eerste = aantalSamples(begin);
    const int aantal = aantalSamples(duur);
    double fase = 0.0;
    for (int n = 0; n < aantal && eerste + n < int(golf.size()); ++n) {
        const double t = double(n) / Samplefrequentie;
        const double toon = naarToon - (naarToon - vanToon) * std::exp(-t / stijgtijd);
        fase += Tau * toon / Samplefrequentie;
        const double aanzet = std::min(1.0, t / InloopSeconden);
        golf[std::size_t(eerste + n)] += sterkte * aanzet * std::sin(fase) * std::exp(-t / uitsterven);
    }
}

Golf maakDrop()
{
    constexpr double Duur = 0.2;
    Golf golf(std::size_t(aantalSamples(Duur)), 0.0);
    voegBloopToe(golf, 0.0, 0.2, 600.0, 1500.0, 0.018, 0.035, 1.0);
    // A smaller echo bloop right after, as a drop that bounces once.
    voegBloopToe(golf, 0.075, 0.125, 900.0, 1800.0, 0.012, 0.022, 0.3);
    return golf;
}

void strijkGlad(Golf &golf)
{
    const int inloop = aantalSamples(InloopSeconden);
    const int uitloop = aantalSamples(UitloopSeconden);
    const int n = int(golf.size());
    for (int i = 0; i < inloop && i < n; ++i)
        golf[std::size_t(i)] *= double(i) / inloop;
    for (int i = 0; i < uitloop && i < n; ++i)
        golf[std::size_t(n - 1 - i)] *= double(i) / uitloop;
}

void normaliseer(Golf &golf)
{
    double grootste = 0.0;
    for (double s : golf)
        grootste = std::max(grootste, std::abs(s));
    if (grootste > 0.0)
        for (double &s : golf)
            s *= Piek / grootste;
}

void zetLE(std::vector<char> &uit, std::uint32_t waarde, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        uit.push_back(char((waarde >> (8 * i)) & 0xFF));
}

void zetTekst(std::vector<char> &uit, const char *tekst) { uit.insert(uit.end(), tekst, tekst + 4); }

// The plain 44-byte RIFF/WAVE layout: 16-bit PCM, mono.
bool schrijfWav(const char *pad, const Golf &golf)
{
    constexpr int Kanalen = 1;
    constexpr int BitsPerSample = 16;
    constexpr int BytesPerFrame = Kanalen * BitsPerSample / 8;
    const auto dataBytes = std::uint32_t(golf.size() * BytesPerFrame);

    std::vector<char> uit;
    uit.reserve(44 + dataBytes);
    zetTekst(uit, "RIFF");
    zetLE(uit, 36 + dataBytes, 4);
    zetTekst(uit, "WAVE");
    zetTekst(uit, "fmt ");
    zetLE(uit, 16, 4);
    zetLE(uit, 1, 2); // PCM
    zetLE(uit, Kanalen, 2);
    zetLE(uit, Samplefrequentie, 4);
    zetLE(uit, Samplefrequentie * BytesPerFrame, 4);
    zetLE(uit, BytesPerFrame, 2);
    zetLE(uit, BitsPerSample, 2);
    zetTekst(uit, "data");
    zetLE(uit, dataBytes, 4);
    for (double s : golf) {
        const auto waarde = std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        zetLE(uit, std::uint16_t(waarde), 2);
    }

    QFile bestand(QString::fromLocal8Bit(pad));
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || bestand.write(uit.data(), qint64(uit.size())) != qint64(uit.size())) {
        std::fprintf(stderr, "zoemvanger: kan %s niet schrijven\n", pad);
        return false;
    }
    return true;
}

bool maakClip(const char *pad, Golf golf)
{
    strijkGlad(golf);
    normaliseer(golf);
    return schrijfWav(pad, golf);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: maakgeluid <plof.wav> <drop.wav>\n");
        return 2;
    }
    const bool plofGelukt = maakClip(argv[1], maakPlof());
    const bool dropGelukt = maakClip(argv[2], maakDrop());
    return plofGelukt && dropGelukt ? 0 : 1;
}
