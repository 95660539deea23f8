#pragma once

#include <utility>

namespace kl {

/// A class-level current instance (`GameControl::m_Main`, `UIControl::m_Current`, ...). It
/// belongs to its scene: the component publishes itself when created (the most recent one
/// wins) and keeps the returned token as a member, so the reference is cleared when that
/// component is destroyed, which includes its scene being cleared. `Get` is the one accessor
/// and returns null after that.
template <class T>
class Current {
public:
    /// Withdraws the published instance when destroyed, unless a newer one replaced it.
    class Token {
    public:
        Token() = default;
        ~Token() { Withdraw(); }
        Token(Token&& other) noexcept
            : m_Owner(std::exchange(other.m_Owner, nullptr)), m_Self(other.m_Self) {}
        Token& operator=(Token&& other) noexcept {
            if (this != &other) {
                Withdraw();
                m_Owner = std::exchange(other.m_Owner, nullptr);
                m_Self = other.m_Self;
            }
            return *this;
        }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

    private:
        friend class Current;
        void Withdraw() {
            if (m_Owner && m_Owner->m_Value == m_Self) m_Owner->m_Value = nullptr;
            m_Owner = nullptr;
        }
        Current* m_Owner = nullptr;
        T* m_Self = nullptr;
    };

    T* Get() const { return m_Value; }

    /// Makes `self` the current instance; keep the token in `self`.
    [[nodiscard]] Token Publish(T& self) {
        m_Value = &self;
        Token token;
        token.m_Owner = this;
        token.m_Self = &self;
        return token;
    }

private:
    T* m_Value = nullptr;
};

}  // namespace kl
