// SPDX-License-Identifier: MIT
#include "exact/whole_quantities.h"

#include "runtime/exceptions.h"

namespace exact {

static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long must hold 64 bits");

std::vector<std::int64_t> WholeQuantities(const ExactTableau& tableau) {
  std::vector<std::int64_t> quantities(tableau.Products(), 0);
  mpz_class whole;
  for (int r = 1; r <= tableau.ConstraintRows(); ++r) {
    const mpq_class& rhs = tableau.At(0, r);
    mpz_tdiv_q(whole.get_mpz_t(), rhs.get_num_mpz_t(), rhs.get_den_mpz_t());
    if (!whole.fits_slong_p()) throw platform::EInvalidOp();
    const int basic = tableau.BasicColumn(r);
    if (basic >= 1 && basic <= tableau.Products()) quantities[basic - 1] = whole.get_si();
  }
  return quantities;
}

}  // namespace exact
