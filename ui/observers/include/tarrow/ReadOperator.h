// The medium reader that this edition's wizard reads with: the client edition's operator adds its
// loading and pair checks, as the batch reading does under a client product.
#pragma once

#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION
#include <veskmoldo/VeskImageOperator.h>

namespace tarrow {
typedef VeskImageOperator ReadOperator;
}  // namespace tarrow
#else
#include <moldo/ImageOperator.h>

namespace tarrow {
typedef ImageOperator ReadOperator;
}  // namespace tarrow
#endif
