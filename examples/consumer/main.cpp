// Registers a gateway with the service registry and prints the terminal
// information string that the gateway's order address leads.
#include <iostream>
#include <string>

#include <boost/make_shared.hpp>

#include "ttservice/ttservice.h"

namespace {

// A gateway that supports nothing but naming its order address.
class ExampleGateway : public ttservice::IPrimitive {
 public:
  std::string getOrderAddr() const override { return "example-gateway"; }
};

}  // namespace

int main() {
  // Created from the concrete type: the interface has no virtual destructor.
  ttservice::TraderCenter::instance()->setPrimitive(boost::make_shared<ExampleGateway>());

  boost::shared_ptr<ttservice::IPrimitive> gateway = ttservice::TraderCenter::instance()->getPrimitive();
  std::cout << gateway->getTaskLocalInfo(std::make_pair(0, 0)) << '\n';
  return 0;
}
