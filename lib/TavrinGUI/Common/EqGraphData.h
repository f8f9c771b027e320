// The response-curve buffer every EQ picture is drawn from: a logarithmic
// frequency axis from 20 Hz to 20 kHz, each filter's response in dB at every
// point and their sum. Sized once; recomputing allocates nothing.
#ifndef TAVRINGUI_COMMON_EQGRAPHDATA_H
#define TAVRINGUI_COMMON_EQGRAPHDATA_H

#include <cmath>
#include <cstdint>
#include <vector>

#include "TavrinGUI/Common/EqCoef.h"

namespace TAVRIN {

template <unsigned N, typename T>
class T_EQ_GRAPH_DATA {
public:
    static constexpr unsigned kFail = 0x80000000u;
    static constexpr double kHighest = 20000.0;

    T_EQ_GRAPH_DATA() : m_Count(0), m_Lowest(20.0) {}

    // At least 2 points, else 0x80000000 and nothing changes.
    unsigned resize(unsigned points, unsigned sampleRate)
    {
        if (points < 2) {
            return kFail;
        }
        m_Count = points;
        m_Frequency.resize(points, T(0));
        for (std::vector<T>& band : m_Band) {
            band.resize(points, T(0));
        }
        m_Sum.resize(points, T(0));
        return initialize(sampleRate, m_Frequency);
    }

    // The axis depends only on the entry count and the lowest frequency.
    unsigned initialize(unsigned, std::vector<T>& axis) const
    {
        const size_t n = axis.size();
        if (n < 2) {
            return kFail;
        }
        const double r = std::pow(kHighest / m_Lowest, 1.0 / static_cast<double>(n - 1));
        axis[0] = static_cast<T>(m_Lowest);
        for (size_t i = 1; i + 1 < n; ++i) {
            axis[i] = static_cast<T>(r * axis[i - 1]);
        }
        axis[n - 1] = static_cast<T>(kHighest);
        return 0;
    }

    // Recomputes filters 0..count-1 and the sum; a count beyond N or beyond
    // the filters handed in by the caller's arrays is the caller's to keep.
    unsigned setCoef(const T_FILTER_PRM* prms, const EQ_COEF_DBL* coefs, unsigned count, unsigned sampleRate)
    {
        if (count > N) {
            count = N;
        }
        for (unsigned k = 0; k < count; ++k) {
            std::vector<T>& band = m_Band[k];
            const T_FILTER_PRM& prm = prms[k];
            if (prm.gain != 0.0f) {
                for (unsigned j = 0; j < m_Count; ++j) {
                    band[j] = static_cast<T>(calcFreqResp(m_Frequency[j], sampleRate, coefs[k].coef));
                }
                if (prm.type == 0) {
                    // The drawn peak reaches the set gain.
                    const unsigned i = getIndexFromHz(prm.frequency);
                    if (i < m_Count) {
                        band[i] = static_cast<T>(prm.gain);
                    }
                }
            } else {
                for (unsigned j = 0; j < m_Count; ++j) {
                    band[j] = T(0);
                }
            }
        }
        for (unsigned j = 0; j < m_Count; ++j) {
            T total = T(0);
            for (unsigned k = 0; k < count; ++k) {
                total += m_Band[k][j];
            }
            m_Sum[j] = total;
        }
        return 0;
    }

    // Gain in dB of one section at a frequency; 0 for a null set.
    static double calcFreqResp(double frequency, unsigned sampleRate, const float* coef)
    {
        if (coef == nullptr || sampleRate == 0) {
            return 0.0;
        }
        const double w = frequency * 6.2831854820251465 / sampleRate;
        const double s = std::sin(w / 2.0);
        const double p = 4.0 * s * s;
        const double b0 = coef[4], b1 = coef[3], b2 = coef[2];
        const double a1 = -double(coef[1]), a2 = -double(coef[0]);
        const double num = (b0 + b1 + b2) * (b0 + b1 + b2) + (b0 * b2 * p - (b1 * (b0 + b2) + 4.0 * b0 * b2)) * p;
        const double den = (1.0 + a1 + a2) * (1.0 + a1 + a2) + (a2 * p - (a1 * (1.0 + a2) + 4.0 * a2)) * p;
        return 10.0 * std::log10(num / den);
    }

    // The first point at or above hz; 0x80000000 above 20 kHz or for NaN.
    unsigned getIndexFromHz(float hz) const
    {
        const double target = hz;
        for (unsigned i = 0; i < m_Count; ++i) {
            if (static_cast<double>(m_Frequency[i]) >= target) {
                return i;
            }
        }
        return kFail;
    }

    // How many points a curve draws when it stops below limitHz: the index of
    // the first point at or above it, or every point when none is.
    unsigned drawCount(float limitHz) const
    {
        const unsigned i = getIndexFromHz(limitHz);
        return i < m_Count ? i : m_Count;
    }

    unsigned size() const { return m_Count; }

    unsigned add(const std::vector<T>& values)
    {
        if (values.size() != m_Count) {
            return kFail;
        }
        for (unsigned j = 0; j < m_Count; ++j) {
            m_Sum[j] += values[j];
        }
        return 0;
    }

    const std::vector<T>& frequency() const { return m_Frequency; }
    const std::vector<T>& band(unsigned k) const { return m_Band[k < N ? k : N - 1]; }
    const std::vector<T>& sum() const { return m_Sum; }
    double lowestFrequency() const { return m_Lowest; }

private:
    std::vector<T> m_Frequency;
    std::vector<T> m_Band[N];
    std::vector<T> m_Sum;
    uint32_t m_Count;
    double m_Lowest;
};

}  // namespace TAVRIN

#endif
