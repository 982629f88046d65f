#pragma once
// A lazy, single-pass sequence: each value is computed when it is asked for.
// Enumerating the sequence again starts it afresh from its arguments (every
// enumerator gets its own state); an enumerator cannot be reset.
//
//     for (float t : CurveUtils::NewTimer(1.0f)) ...          // one value per step
//     auto e = seq.GetEnumerator(); while (e.MoveNext()) use(e.Current());

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace DravikGame {

template <class T>
class LazySequence {
public:
    // Gives the next value, or nothing once the sequence has ended.
    using Next = std::function<std::optional<T>()>;
    // Makes the state of one enumeration.
    using Begin = std::function<Next()>;

    LazySequence() : begin_([] { return Next([] { return std::optional<T>(); }); }) {}
    explicit LazySequence(Begin begin) : begin_(std::move(begin)) {}

    class Enumerator {
    public:
        explicit Enumerator(Next next) : next_(std::move(next)) {}
        bool MoveNext() {
            if (ended_) return false;
            current_ = next_();
            if (!current_) ended_ = true;
            return current_.has_value();
        }
        // The value of the last successful MoveNext.
        const T& Current() const {
            if (!current_) throw std::logic_error("the enumeration has no current value");
            return *current_;
        }
        [[noreturn]] void Reset() { throw std::logic_error("Reset is not supported by this sequence"); }

    private:
        Next next_;
        std::optional<T> current_;
        bool ended_ = false;
    };

    Enumerator GetEnumerator() const { return Enumerator(begin_()); }

    // Range-for support: an input iterator over one enumeration.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        iterator() = default;
        explicit iterator(Enumerator e) : e_(std::move(e)) { Advance(); }
        const T& operator*() const { return e_->Current(); }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const iterator& a, const iterator& b) { return !a.e_ && !b.e_; }

    private:
        void Advance() {
            if (e_ && !e_->MoveNext()) e_.reset();
        }
        std::optional<Enumerator> e_;
    };
    iterator begin() const { return iterator(GetEnumerator()); }
    iterator end() const { return iterator(); }

    // At most `limit` values of one enumeration (a looping sequence never ends).
    std::vector<T> Take(std::size_t limit) const {
        std::vector<T> out;
        auto e = GetEnumerator();
        while (out.size() < limit && e.MoveNext()) out.push_back(e.Current());
        return out;
    }

private:
    Begin begin_;
};

}  // namespace DravikGame
