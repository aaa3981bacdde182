// Registration's tree look-ups by index and by walk over a growing Dm tree (MoldoBench dmindex).
#pragma once

namespace regist_index_bench {

int run();

}  // namespace regist_index_bench
