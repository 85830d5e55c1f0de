// The samples of the list programs, one entry per program of the suite's
// table that has a layout. A new list program gets its entry here, in this
// shape, or the contract tests fail for it.
#include "list_samples.h"

namespace contract {

namespace {

// The two securities programs run one pair of forms.
ListSample Securities(std::string_view program) {
  return {
      .program = program,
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
      .limitText = "   50 SECURITIES   ",
  };
}

}  // namespace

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
          .limitText = "   50 PROPERTIES   ",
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
          .limitText = " 50 ENDORSED DEBTS ",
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
          .limitText = "   50 MISC DEBTS   ",
      },
      Securities("PRIVSHAR"),
      Securities("LISTSHAR"),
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
          .limitText = "   50 PROPERTIES   ",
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
          .limitText = "    50 VEHICLES    ",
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
          .limitText = "    50 POLICIES    ",
      },
      {
          .program = "GARNISH",
          // A money sign in a text; the State in lower case; an amount with
          // cents and one without digits.
          .first = {"1-2-90", "$50 a week", "County Clerk", "1 Court Sq", "Springfield", "il",
                    "627", "$1500.75", "abc"},
          .firstLine = "\"1-2-90\",\"$50 a week\",\"County Clerk\",\"1 Court Sq\",\"Springfield\","
                       "\"IL\",\"627\",1500.75,0\r\n",
          .second = {"12-31-1989", "Monthly, \"net\"", "Jo Roe", "", "Peoria", "t", "61602",
                     "200", "125.5"},
          .secondLine = "\"12-31-1989\",\"Monthly, \"\"net\"\"\",\"Jo Roe\",\"\",\"Peoria\",\"T\","
                        "\"61602\",200,125.5\r\n",
          // The original amount taken anew.
          .correctedStop = 7,
          .correctedText = "99.5",
          .correctedFirstLine = "\"1-2-90\",\"$50 a week\",\"County Clerk\",\"1 Court Sq\","
                                "\"Springfield\",\"IL\",\"627\",99.5,0\r\n",
          // The line ends before the current balance.
          .damagedLine = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",8\r\n",
          .damagedError = 62,
          .limitText = "  50 GARNISHMENTS  ",
      },
      {
          .program = "SUITLIST",
          .first = {"3-9-91", "CV-91-0042", "Circuit Court", "Acme Supply, Inc.", "9 Oak Ave",
                    "Decatur", "il", "62521", "12500"},
          .firstLine = "\"3-9-91\",\"CV-91-0042\",\"Circuit Court\",\"Acme Supply, Inc.\","
                       "\"9 Oak Ave\",\"Decatur\",\"IL\",\"62521\",12500\r\n",
          // No date, a State in mixed case, an amount with a minus sign.
          .second = {"", "7", "Small Claims", "Bo Poe", "", "Peoria", "Ny", "6", "-250.40"},
          .secondLine = "\"\",\"7\",\"Small Claims\",\"Bo Poe\",\"\",\"Peoria\",\"NY\",\"6\","
                        "250.4\r\n",
          // The court's file number, the second stop on the first row.
          .correctedStop = 1,
          .correctedText = "CV-91-0043",
          .correctedFirstLine = "\"3-9-91\",\"CV-91-0043\",\"Circuit Court\","
                                "\"Acme Supply, Inc.\",\"9 Oak Ave\",\"Decatur\",\"IL\",\"62521\","
                                "12500\r\n",
          // Text where the suit amount stands.
          .damagedLine = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"lots\"\r\n",
          .damagedError = 13,
          .limitText = " 50  PENDING SUITS ",
      },
      {
          .program = "PLASTIKA",
          .first = {"Visa Gold", "4000 1234 5678 9010", "First Bank", "PO Box 5", "Wilmington",
                    "de", "19801", "5000", "1234.56"},
          .firstLine = "\"Visa Gold\",\"4000 1234 5678 9010\",\"First Bank\",\"PO Box 5\","
                       "\"Wilmington\",\"DE\",\"19801\",5000,1234.56\r\n",
          .second = {"Store card", "S-9", "Big Store", "1 Mall Rd", "Omaha", "NE", "681", "",
                     "$75"},
          .secondLine = "\"Store card\",\"S-9\",\"Big Store\",\"1 Mall Rd\",\"Omaha\",\"NE\","
                        "\"681\",0,75\r\n",
          // The account number taken anew as nothing.
          .correctedStop = 1,
          .correctedText = "",
          .correctedFirstLine = "\"Visa Gold\",\"\",\"First Bank\",\"PO Box 5\",\"Wilmington\","
                                "\"DE\",\"19801\",5000,1234.56\r\n",
          // One field more than the record.
          .damagedLine = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",8,9,10\r\n",
          .damagedError = 13,
          .limitText = "  50 CREDIT CARDS  ",
      },
      {
          .program = "LEVYOWE",
          // The line ends with a text; the total stands fourth.
          .first = {"4-15-90", "1200", "85.25", "Internal Revenue Service", "PO Box 1",
                    "Kansas City", "mo", "64999"},
          .firstLine = "\"4-15-90\",1200,85.25,1285.25,\"Internal Revenue Service\",\"PO Box 1\","
                       "\"Kansas City\",\"MO\",\"64999\"\r\n",
          // Both amounts left empty: the total is 0.
          .second = {"1990", "", "", "State Dept of Revenue", "", "Springfield", "i", "627"},
          .secondLine = "\"1990\",0,0,0,\"State Dept of Revenue\",\"\",\"Springfield\",\"I\","
                        "\"627\"\r\n",
          // The interest taken anew: the total follows, before the agency.
          .correctedStop = 2,
          .correctedText = "14.5",
          .correctedFirstLine = "\"4-15-90\",1200,14.5,1214.5,\"Internal Revenue Service\","
                                "\"PO Box 1\",\"Kansas City\",\"MO\",\"64999\"\r\n",
          // The line ends before the ZIP code.
          .damagedLine = "\"4-15-90\",1200,85.5,1285.5,\"IRS\",\"PO Box 1\",\"KC\",\"MO\"\r\n",
          .damagedError = 62,
          .limitText = "  50 UNPAID TAXES  ",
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
