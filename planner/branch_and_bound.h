// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "exact/bounded_lp.h"
#include "exact/fixed_vector.h"

namespace planner {

// Branch and bound for whole quantities over the engine's programme. Each branch is a bound
// change; its relaxation is solved by the dual simplex from its parent's basis, and nothing of
// it outlives its node. Depth first, on the lowest product whose quantity is fractional, the
// larger quantity first.
template <class T>
class BranchAndBound {
 public:
  enum class End {
    kProven,       // nothing better than best exists
    kUnbounded,    // the relaxation has no bound
    kBudgetSpent,  // the work meter's budget ran out
    // A whole plan beyond 64 bits was met. Under kCut nothing better exists among the plans
    // whose quantities fit 64 bits, and best is the best of those; under kStop the search ended
    // at the first such plan.
    kBeyondInt64,
  };
  // What a plan with a quantity beyond 2^63 - 1 does to the search: cut off where it goes on
  // with the part within 64 bits, or stop it, where meeting one is the answer.
  enum class Beyond { kCut, kStop };

  // Preconditions: lp holds the programme with its root bounds and a regular starting basis; its
  // bounds are whole numbers (bound_scale 1, as exact::LineBound::kWholeUnits builds them),
  // since branches set whole bounds and read whole values; every whole plan's objective value
  // is a multiple of granularity. Raises std::invalid_argument where bound_scale is not 1.
  BranchAndBound(exact::BoundedLp<T>& lp, T granularity, int& nodes, Beyond beyond = Beyond::kCut);

  // A plan in whole units, [product - 1], held in place.
  using Plan = exact::FixedVector<std::int64_t, exact::LpBasis::kMaxProducts>;

  // Improves best, whose objective value is best_value, as far as it can.
  End Run(Plan& best, T& best_value);

 private:
  struct Bounds {
    std::array<T, exact::LpBasis::kMaxProducts> lower, upper;
    std::array<bool, exact::LpBasis::kMaxProducts> bounded_above;
  };
  struct Node {
    Bounds bounds;
    exact::LpBasis basis;
  };
  // The nodes still to visit. Their storage outlives the search, kept by the thread that ran it,
  // so that the next search need not grow it again; a search inside another takes fresh storage.
  class NodeStack {
   public:
    explicit NodeStack(std::vector<Node>& spare) : spare_(spare), nodes_(std::move(spare)) {
      nodes_.clear();
    }
    NodeStack(const NodeStack&) = delete;
    NodeStack& operator=(const NodeStack&) = delete;
    ~NodeStack() {
      nodes_.clear();
      spare_ = std::move(nodes_);
    }
    std::vector<Node>* operator->() { return &nodes_; }

   private:
    std::vector<Node>& spare_;
    std::vector<Node> nodes_;
  };
  static thread_local std::vector<Node> spare_stack_;

  Bounds Current() const;
  void Reload(const exact::LpBasis& basis);
  void Apply(const Bounds& bounds);
  // The best objective a whole plan below the current node can have.
  T Ceiling() const;
  // The first product whose value is fractional; -1 when all are whole.
  int Fractional() const;
  // Takes the current (whole) solution when it beats best. False when it does not fit 64 bits.
  bool Take(Plan& best, T& best_value) const;
  // The first product whose (whole) value is beyond 2^63 - 1; -1 when none is.
  int BeyondInt64() const;
  bool Fits(const std::array<T, exact::LpBasis::kMaxProducts>& x) const;
  // A good plan early: the root's values rounded down and filled up greedily (each quantity
  // within 64 bits where they are cut), then a dive that rounds fractional quantities down until
  // the relaxation's plan is whole. False where, stopping, the rounded plan is beyond 64 bits.
  bool Round(Plan& best, T& best_value);
  End Dive(Plan& best, T& best_value);
  // Bounds that a better plan must keep, from the root's reduced profits.
  void FixByReducedProfit(const T& best_value);

  exact::BoundedLp<T>& lp_;
  T granularity_;
  int& nodes_;
  Beyond beyond_;
  bool beyond_int64_ = false;  // some plans beyond 64 bits were cut off
};

extern template class BranchAndBound<exact::Int64>;
extern template class BranchAndBound<exact::Int128>;
extern template class BranchAndBound<mpz_class>;

}  // namespace planner
