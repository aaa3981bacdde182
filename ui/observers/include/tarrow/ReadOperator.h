// The medium reader that this edition's wizard reads with: the client edition's operator adds its
// loading and pair checks, as the batch reading does under a client product.
#pragma once

#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION
#include <veskmoldo/VeskImageOperator.h>
#else
#include <moldo/ImageOperator.h>
#endif

namespace tarrow {
#if TARROW_CLIENT_EDITION
typedef VeskImageOperator ReadOperator;
#else
typedef ImageOperator ReadOperator;
#endif
}  // namespace tarrow
