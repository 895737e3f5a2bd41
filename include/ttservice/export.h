#ifndef TTSERVICE_EXPORT_H_
#define TTSERVICE_EXPORT_H_

// The library is built with hidden visibility; TTSERVICE_EXPORT marks the
// classes and functions of its contract, the only symbols it exports.
#define TTSERVICE_EXPORT __attribute__((visibility("default")))

#endif  // TTSERVICE_EXPORT_H_
