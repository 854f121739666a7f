   var $imgs = $('#$ID$').find('img').hide();
   var count_$ID$ = 0;
   var current_$ID$ = 0;
   $imgs.each(function(i)
   {
      var $img = $(this);
      $('<img/>').bind('load error', function()
      {
         ++count_$ID$;
         if (count_$ID$ === $imgs.length)
         {
            $imgs.show();
            $('#$ID$').montage(
            {
               margin: 0,
               minw: 70,
               minh: 20,
               maxh: 250,
               fillLastRow: false,
               alternateHeight: true,
               alternateHeightRange:
            {
                  min: 100,
                  max: 300
               }
            });
            var arrMontage = [
            { "src" : "images/d.jpg", "href" : "http://example.com/", "target" : "_top", "alt" : "Home", "title" : "Home", "description" : ""},
            { "src" : "images/e.jpg", "href" : "mailto:me@example.com", "target" : "", "alt" : "Contact", "title" : "Contact", "description" : ""},
            { "src" : "images/f.jpg", "href" : "./files/letter.pdf", "target" : "_blank", "alt" : "Letter", "title" : "Letter", "description" : ""}            ];
            $('#$ID$-loadmore').show().bind('click', function()
            {
               var newimgs = '';
               var start = current_$ID$;
               var end = Math.min(current_$ID$+3, arrMontage.length);
               for (var i = start; i < end; i++)
               {
                  newimgs += arrMontage[i].href ? '<a href="' + arrMontage[i].href + '" target="' + arrMontage[i].target + '">' : '<a>';
                  newimgs += '<img src="' + arrMontage[i].src + '" alt="' + arrMontage[i].alt + '"/>';
                  if (arrMontage[i].title || arrMontage[i].description)
                  {
                     newimgs += '<div class="caption">';
                     if (arrMontage[i].title)
                     {
                        newimgs += '<div class="title">' + arrMontage[i].title + '</div>';
                     }
                     if (arrMontage[i].description)
                     {
                        newimgs += '<div class="description">' + arrMontage[i].description + '</div>';
                     }
                     newimgs += '</div>';
                  }
                  newimgs += '</a>';
                  current_$ID$++;
               }
               if (current_$ID$ >= arrMontage.length)
               {
                  $('#$ID$-loadmore').hide();
               }
               var $newimages = $(newimgs);
               $newimages.imagesLoaded( function()
               {
                  $('#$ID$').append($newimages).montage('add', $newimages);
               });
            });
         }
      }).attr('src',$img.attr('src'));
   });
