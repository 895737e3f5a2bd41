#ifndef TTSERVICE_TESTS_TOOLS_TTBASE_SAMPLE_FILES_H_
#define TTSERVICE_TESTS_TOOLS_TTBASE_SAMPLE_FILES_H_

#include <string>

// A temporary folder holding the three data files the tool loads, small
// enough to read in one glance; removed with the object.
class SampleFiles {
 public:
  SampleFiles();
  ~SampleFiles();
  SampleFiles(const SampleFiles&) = delete;
  SampleFiles& operator=(const SampleFiles&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  // Writes (or replaces) a file of the folder and answers its path.
  std::string write(const std::string& name, const std::string& text) const;

 private:
  std::string dir_;
};

#endif  // TTSERVICE_TESTS_TOOLS_TTBASE_SAMPLE_FILES_H_
