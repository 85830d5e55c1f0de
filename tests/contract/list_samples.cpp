// The samples of the list programs, one entry per program of the suite's
// table that has a layout. A new list program gets its entry here, in this
// shape, or the contract tests fail for it.
#include "list_samples.h"

namespace contract {

const std::vector<ListSample>& ListSamples() {
  static const std::vector<ListSample> kSamples{
      {
          .program = "LETSTEAD",
          // A text with a comma and double quotes; the State and the choice
          // typed in lower case.
          .first = {"12 Elm St, Apt \"B\"", "Springfield", "il", "62701", "Jo Doe", "01-02-90",
                    "r", "800", "900", "300"},
          .firstLine = "\"12 Elm St, Apt \"\"B\"\"\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\","
                       "\"01-02-90\",\"RESIDENTIAL\",800,900,300,-200\r\n",
          // Empty texts, a short State and zip code; amounts with a "$" and
          // commas, left empty, and with a minus sign.
          .second = {"", "Salem", "n", "627", "Bo Li", "", "C", "$1,25.75", "", "-20"},
          .secondLine = "\"\",\"Salem\",\"N\",\"627\",\"Bo Li\",\"\",\"COMMERCIAL\","
                        "125.75,0,20,-145.75\r\n",
          // The income taken anew: the profit follows.
          .correctedStop = 8,
          .correctedText = "1,000",
          .correctedFirstLine = "\"12 Elm St, Apt \"\"B\"\"\",\"Springfield\",\"IL\",\"62701\","
                                "\"Jo Doe\",\"01-02-90\",\"RESIDENTIAL\",800,1000,300,-100\r\n",
          .damagedLine = "\"1 Oak Rd\",\"Dover\",\"DE\"\r\n",
          .damagedError = 62,
          .menuGolden = "frame_letstead_menu",
      },
      {
          .program = "CO-MAKER",
          .first = {"Jo \"Q\" Doe, Jr", "1-2-90", "ACC-1", "First Bank", "1 Main St",
                    "Springfield", "il", "627", "$1500.75", "abc"},
          .firstLine = "\"Jo \"\"Q\"\" Doe, Jr\",\"1-2-90\",\"ACC-1\",\"First Bank\",\"1 Main St\","
                       "\"Springfield\",\"IL\",\"627\",1500.75,0\r\n",
          .second = {"Acme, Inc.", "", "", "Bank", "", "", "t", "", "", "12.5"},
          .secondLine = "\"Acme, Inc.\",\"\",\"\",\"Bank\",\"\",\"\",\"T\",\"\",0,12.5\r\n",
          // The State taken anew is upper-cased.
          .correctedStop = 6,
          .correctedText = "ny",
          .correctedFirstLine = "\"Jo \"\"Q\"\" Doe, Jr\",\"1-2-90\",\"ACC-1\",\"First Bank\","
                                "\"1 Main St\",\"Springfield\",\"NY\",\"627\",1500.75,0\r\n",
          // Text where the original debt stands.
          .damagedLine = "\"Ann\",\"3-9\",\"A-1\",\"Big Bank\",\"1 St\",\"Town\",\"IL\",\"12\","
                         "\"1500\",20\r\n",
          .damagedError = 13,
      },
      {
          .program = "OWINGMIX",
          .first = {"Car loan", "06-15-89", "99-1234", "Motor Credit", "PO Box 7", "Detroit", "mi",
                    "48201", "12000", "8,450.50"},
          .firstLine = "\"Car loan\",\"06-15-89\",\"99-1234\",\"Motor Credit\",\"PO Box 7\","
                       "\"Detroit\",\"MI\",\"48201\",12000,8450.5\r\n",
          .second = {"Doctor", "1-1-90", "", "Dr. Who", "", "", "", "", "250", ""},
          .secondLine = "\"Doctor\",\"1-1-90\",\"\",\"Dr. Who\",\"\",\"\",\"\",\"\",250,0\r\n",
          // The last stop, the current balance.
          .correctedStop = 9,
          .correctedText = "8000",
          .correctedFirstLine = "\"Car loan\",\"06-15-89\",\"99-1234\",\"Motor Credit\","
                                "\"PO Box 7\",\"Detroit\",\"MI\",\"48201\",12000,8000\r\n",
          // The line ends before the balance.
          .damagedLine = "\"Car loan\",\"06-15-89\",\"99-1234\",\"Motor Credit\",\"PO Box 7\","
                         "\"Detroit\",\"MI\",\"48201\",12000\r\n",
          .damagedError = 62,
      },
      {
          .program = "PRIVSHAR",
          // Shares with a comma, a price in cents; no templates anywhere.
          .first = {"1,00", "Acme Tool Co common", "None", "12.50"},
          .firstLine = "100,\"Acme Tool Co common\",\"None\",12.5,1250\r\n",
          .second = {"20", "Bolt, \"B\" shares", "", "$3"},
          .secondLine = "20,\"Bolt, \"\"B\"\" shares\",\"\",3,60\r\n",
          // The price taken anew: the holding's value follows.
          .correctedStop = 3,
          .correctedText = "5",
          .correctedFirstLine = "100,\"Acme Tool Co common\",\"None\",5,500\r\n",
          .damagedLine = "100,\"Acme\",\"None\"\r\n",
          .damagedError = 62,
      },
      {
          .program = "LISTSHAR",
          // Shares with a comma, a price in cents; no templates anywhere.
          .first = {"1,00", "Acme Tool Co common", "None", "12.50"},
          .firstLine = "100,\"Acme Tool Co common\",\"None\",12.5,1250\r\n",
          .second = {"20", "Bolt, \"B\" shares", "", "$3"},
          .secondLine = "20,\"Bolt, \"\"B\"\" shares\",\"\",3,60\r\n",
          // The price taken anew: the holding's value follows.
          .correctedStop = 3,
          .correctedText = "5",
          .correctedFirstLine = "100,\"Acme Tool Co common\",\"None\",5,500\r\n",
          .damagedLine = "100,\"Acme\",\"None\"\r\n",
          .damagedError = 62,
      },
      {
          .program = "LANDHOLM",
          .first = {"12 Elm St", "Springfield", "il", "62701", "Jo Doe", "01-02-90", "1,200",
                    "150000", "$250,000", "75000"},
          .firstLine = "\"12 Elm St\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\",\"01-02-90\","
                       "1200,150000,250000,75000,175000\r\n",
          .second = {"", "Salem", "or", "973", "Bo \"Li\", Jr", "", "", "12.5", "600", "900"},
          .secondLine =
              "\"\",\"Salem\",\"OR\",\"973\",\"Bo \"\"Li\"\", Jr\",\"\",0,12.5,600,900,-300\r\n",
          // The current value taken anew: the equity follows.
          .correctedStop = 8,
          .correctedText = "300000",
          .correctedFirstLine = "\"12 Elm St\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\","
                                "\"01-02-90\",1200,150000,300000,75000,225000\r\n",
          .damagedLine = "\"1 Oak Rd\",\"Dover\",\"DE\",\"1\",\"A\",\"1\",1,2,3,4\r\n",
          .damagedError = 62,
      },
      {
          .program = "MOTRIKEL",
          .first = {"Blue pickup, 4x4", "1985", "F-150", "1FTEF14N5FL", "Jo Doe", "03-04-85",
                    "18,000", "6500"},
          .firstLine = "\"Blue pickup, 4x4\",1985,\"F-150\",\"1FTEF14N5FL\",\"Jo Doe\","
                       "\"03-04-85\",18000,6500,11500\r\n",
          .second = {"Boat", "'85", "Skiff", "", "Bo \"Li\"", "", "500", "750.25"},
          .secondLine = "\"Boat\",85,\"Skiff\",\"\",\"Bo \"\"Li\"\"\",\"\",500,750.25,-250.25\r\n",
          // The year taken anew, with a point among its digits.
          .correctedStop = 1,
          .correctedText = "19.86",
          .correctedFirstLine = "\"Blue pickup, 4x4\",1986,\"F-150\",\"1FTEF14N5FL\","
                                "\"Jo Doe\",\"03-04-85\",18000,6500,11500\r\n",
          // A model year beyond a 16-bit integer cannot have been written here.
          .damagedLine = "\"Van\",40000,\"Astro\",\"X1\",\"Al Poe\",\"1-1-90\",9000,1000,8000\r\n",
          .damagedError = 6,
      },
      {
          .program = "POLISURR",
          .first = {"Jo Doe", "Ann Doe", "Mutual Life", "04/15/79", "PL-123", "100,000", "12000",
                    "2000"},
          .firstLine = "\"Jo Doe\",\"Ann Doe\",\"Mutual Life\",\"04/15/79\",\"PL-123\","
                       "100000,12000,2000,10000\r\n",
          .second = {"Bo Li", "", "Acme, Inc.", "", "", "", "300", "450"},
          .secondLine = "\"Bo Li\",\"\",\"Acme, Inc.\",\"\",\"\",0,300,450,-150\r\n",
          // The loans taken anew: the net cash value follows.
          .correctedStop = 7,
          .correctedText = "3000",
          .correctedFirstLine = "\"Jo Doe\",\"Ann Doe\",\"Mutual Life\",\"04/15/79\","
                                "\"PL-123\",100000,12000,3000,9000\r\n",
          .damagedLine =
              "\"Al Poe\",\"Di Poe\",\"Term Co\",\"1-1-80\",\"T-9\",\"50000\",4000,1000,0\r\n",
          .damagedError = 13,
      },
  };
  return kSamples;
}

const ListSample* FindSample(std::string_view program) {
  for (const ListSample& s : ListSamples())
    if (s.program == program) return &s;
  return nullptr;
}

}  // namespace contract
