#pragma once
// How many fields an aggregate has: the most initialisers its braces take.
#include <cstddef>
#include <utility>

namespace zv {

namespace aggregate_detail {

// Stands in for a value of any field's type.
struct AnyField {
  template <class T>
  constexpr operator T() const;
};

template <class T, std::size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
  return requires {
    T{(static_cast<void>(I), AnyField{})...};
  };
}

template <class T, std::size_t N = 0>
constexpr std::size_t CountFields() {
  if constexpr (TakesInitialisers<T>(std::make_index_sequence<N + 1>())) {
    return CountFields<T, N + 1>();
  } else {
    return N;
  }
}

}  // namespace aggregate_detail

template <class T>
inline constexpr std::size_t kAggregateFields = aggregate_detail::CountFields<T>();

}  // namespace zv
