#ifndef TTSERVICE_TOOLS_TTBASE_OUTPUT_STANDARD_OUTPUT_H_
#define TTSERVICE_TOOLS_TTBASE_OUTPUT_STANDARD_OUTPUT_H_

namespace ttbase_tool {

// Makes std::cout the tool's one output path: its writes go through C's
// stdout (so that they keep their order beside a Lua script's print), and
// the system's reason of the first write that fails is kept, since errno
// is overwritten long before the run reports it. Standard streams that were
// closed (`>&-`) are held by /dev/null opened the wrong way round, so that
// no file the run opens takes their number and every write to a closed
// standard output still fails with "Bad file descriptor". Called first in
// main.
void takeStandardOutput();

// errno of the first write to standard output that failed; 0 while none has.
int standardOutputFailure();

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_OUTPUT_STANDARD_OUTPUT_H_
